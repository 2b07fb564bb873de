<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AfxMessageBox</name>
    <message>
        <source>Non correct radius value</source>
        <translation>Valor del radio incorrecto</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Kalvex Version 1.0</source>
        <translation>Kalvex versión 1.0</translation>
    </message>
    <message>
        <source>Rotational dynamics lab</source>
        <extracomment>What the program is, under its name and version.</extracomment>
        <translation>Laboratorio de dinámica de rotación</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About Kalvex</source>
        <extracomment>The About box&apos;s title.</extracomment>
        <translation>Acerca de Kalvex</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Introduzca un número.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Introduzca un número entre %1 y %2.</translation>
    </message>
</context>
<context>
    <name>CJournalEdits</name>
    <message>
        <source>Delete run %1</source>
        <translation>Eliminar el ensayo %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n runs</source>
        <translation>
            <numerusform>Eliminar %n ensayo</numerusform>
            <numerusform>Eliminar %n ensayos</numerusform>
        </translation>
    </message>
    <message>
        <source>Note on run %1</source>
        <translation>Nota del ensayo %1</translation>
    </message>
    <message>
        <source>Leave out run %1</source>
        <translation>Excluir el ensayo %1</translation>
    </message>
    <message>
        <source>Take back run %1</source>
        <translation>Readmitir el ensayo %1</translation>
    </message>
    <message>
        <source>New journal</source>
        <translation>Nuevo cuaderno</translation>
    </message>
    <message>
        <source>Open %1</source>
        <extracomment>A step that Undo takes back: the journal&apos;s file %1 opened.</extracomment>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <source>Student&apos;s name</source>
        <translation>Nombre del alumno</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
</context>
<context>
    <name>CJournalExports</name>
    <message>
        <source>Save &amp;report as PDF...</source>
        <translation>Guardar &amp;informe como PDF...</translation>
    </message>
    <message>
        <source>Save the lab report: the set-ups, the tables of runs and series, the plots with their fits and the formulas, as a PDF document</source>
        <translation>Guardar el informe de laboratorio: los montajes, las tablas de ensayos y de series, las gráficas con sus ajustes y las fórmulas, como documento PDF</translation>
    </message>
    <message>
        <source>Save &amp;plot as...</source>
        <translation>Guardar gráfica c&amp;omo...</translation>
    </message>
    <message>
        <source>Save the plot shown as a PNG image of %1 x %2 pixels or as an SVG drawing</source>
        <translation>Guardar la gráfica que se muestra como imagen PNG de %1 x %2 píxeles o como dibujo SVG</translation>
    </message>
    <message>
        <source>Copy plo&amp;t</source>
        <translation>Co&amp;piar gráfica</translation>
    </message>
    <message>
        <source>Copy the plot shown as an image</source>
        <translation>Copiar como imagen la gráfica que se muestra</translation>
    </message>
    <message>
        <source>Save the lab report as PDF</source>
        <translation>Guardar el informe de laboratorio como PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Lab report</source>
        <translation>Informe de laboratorio</translation>
    </message>
    <message>
        <source>Writing the lab report to %1...</source>
        <translation>Escribiendo el informe de laboratorio en %1...</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>El informe</translation>
    </message>
    <message>
        <source>Save the plot</source>
        <translation>Guardar la gráfica</translation>
    </message>
    <message>
        <source>PNG images (*.png);;SVG drawings (*.svg)</source>
        <translation>Imágenes PNG (*.png);;Dibujos SVG (*.svg)</translation>
    </message>
    <message>
        <source>The plot</source>
        <translation>La gráfica</translation>
    </message>
    <message>
        <source>%1 could not be written to %2:
%3</source>
        <translation>No se ha podido escribir %1 en %2:
%3</translation>
    </message>
</context>
<context>
    <name>CJournalFileBar</name>
    <message>
        <source>Lab journals (*.kalvex.csv);;CSV files (*.csv);;All files (*)</source>
        <extracomment>File dialog&apos;s filters: the patterns in parentheses stay as they are.</extracomment>
        <translation>Cuadernos de laboratorio (*.kalvex.csv);;Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>&amp;New journal</source>
        <translation>&amp;Nuevo cuaderno</translation>
    </message>
    <message>
        <source>Start an empty journal, kept in the data folder; the file this one is on stays as it is (Ctrl+N)</source>
        <translation>Empezar un cuaderno vacío, conservado en la carpeta de datos; el archivo de este cuaderno queda como está (Ctrl+N)</translation>
    </message>
    <message>
        <source>&amp;Open journal...</source>
        <translation>&amp;Abrir cuaderno...</translation>
    </message>
    <message>
        <source>Work on a journal&apos;s file from now on, in place of this journal (Ctrl+O)</source>
        <translation>Trabajar a partir de ahora con el archivo de un cuaderno, en lugar de este cuaderno (Ctrl+O)</translation>
    </message>
    <message>
        <source>Recent &amp;journals</source>
        <translation>Cuaderno&amp;s recientes</translation>
    </message>
    <message>
        <source>The journals you opened or saved last</source>
        <translation>Los últimos cuadernos que ha abierto o guardado</translation>
    </message>
    <message>
        <source>Sa&amp;ve journal as...</source>
        <translation>&amp;Guardar cuaderno como...</translation>
    </message>
    <message>
        <source>Save the journal in a file of your own and work on that file from now on: every change is saved there (Ctrl+S)</source>
        <translation>Guardar el cuaderno en un archivo propio y trabajar a partir de ahora con ese archivo: cada cambio se guarda en él (Ctrl+S)</translation>
    </message>
    <message>
        <source>The kept journal could not be read (%1); it was set aside unchanged as %2.</source>
        <translation>No se ha podido leer el cuaderno conservado (%1); se ha apartado sin cambios como %2.</translation>
    </message>
    <message>
        <source>The kept journal %1 could not be read (%2); it was left as it is.</source>
        <translation>No se ha podido leer el cuaderno conservado %1 (%2); se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>The journal %1 could not be read (%2); it was left as it is, and the kept journal came back instead.</source>
        <translation>No se ha podido leer el cuaderno %1 (%2); se ha dejado como estaba, y en su lugar ha vuelto el cuaderno conservado.</translation>
    </message>
    <message>
        <source>The runs that the kept journal held, in no file of yours, were set aside unchanged as %1.</source>
        <translation>Los ensayos que contenía el cuaderno conservado, y que no están en ningún archivo suyo, se han apartado sin cambios como %1.</translation>
    </message>
    <message>
        <source>This journal is read from %1, not kept there: %2. Its changes and new runs are in memory only; save them with Save journal as... before closing.</source>
        <translation>Este cuaderno se lee de %1, pero no se conserva allí: %2. Sus cambios y sus ensayos nuevos solo están en memoria; guárdelos con «Guardar cuaderno como...» antes de cerrar.</translation>
    </message>
    <message>
        <source>This journal is not kept: %1. Its runs are in memory only; save them with Save journal as... before closing.</source>
        <translation>Este cuaderno no se conserva: %1. Sus ensayos solo están en memoria; guárdelos con «Guardar cuaderno como...» antes de cerrar.</translation>
    </message>
    <message>
        <source>The journal could not be kept in %1: %2. Its runs are safe in memory while the program runs, and each change tries again; Save journal as... writes them elsewhere.</source>
        <translation>No se ha podido conservar el cuaderno en %1: %2. Sus ensayos están a salvo en memoria mientras el programa esté abierto, y cada cambio lo vuelve a intentar; «Guardar cuaderno como...» los escribe en otro lugar.</translation>
    </message>
    <message>
        <source>1 run came back from %1 as saved on %2 at %3.</source>
        <extracomment>%1 the file, %2 the day, %3 the time of day.</extracomment>
        <translation>Ha vuelto 1 ensayo de %1, tal como se guardó el %2 a las %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs came back from %1 as saved on %2 at %3.</source>
        <translation>
            <numerusform>Ha vuelto %n ensayo de %1, tal como se guardó el %2 a las %3.</numerusform>
            <numerusform>Han vuelto %n ensayos de %1, tal como se guardaron el %2 a las %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run came back from the journal as kept on %1 at %2.</source>
        <extracomment>The journal kept in the program&apos;s data folder; %1 the day, %2 the time of day.</extracomment>
        <translation>Ha vuelto 1 ensayo del cuaderno, tal como estaba conservado el %1 a las %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs came back from the journal as kept on %1 at %2.</source>
        <translation>
            <numerusform>Ha vuelto %n ensayo del cuaderno, tal como estaba conservado el %1 a las %2.</numerusform>
            <numerusform>Han vuelto %n ensayos del cuaderno, tal como estaba conservado el %1 a las %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run came back.</source>
        <translation>Ha vuelto 1 ensayo.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs came back.</source>
        <translation>
            <numerusform>Ha vuelto %n ensayo.</numerusform>
            <numerusform>Han vuelto %n ensayos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Start a new, empty journal? The 1 run of this one is in no file of yours: the kept journal in the data folder is emptied (Undo brings it back while the laboratory runs).</source>
        <translation>¿Empezar un cuaderno nuevo y vacío? El único ensayo de este no está en ningún archivo suyo: el cuaderno conservado en la carpeta de datos se vacía («Deshacer» lo recupera mientras el laboratorio esté abierto).</translation>
    </message>
    <message numerus="yes">
        <source>Start a new, empty journal? The %n runs of this one are in no file of yours: the kept journal in the data folder is emptied (Undo brings them back while the laboratory runs).</source>
        <translation>
            <numerusform>¿Empezar un cuaderno nuevo y vacío? El %n ensayo de este no está en ningún archivo suyo: el cuaderno conservado en la carpeta de datos se vacía («Deshacer» lo recupera mientras el laboratorio esté abierto).</numerusform>
            <numerusform>¿Empezar un cuaderno nuevo y vacío? Los %n ensayos de este no están en ningún archivo suyo: el cuaderno conservado en la carpeta de datos se vacía («Deshacer» los recupera mientras el laboratorio esté abierto).</numerusform>
        </translation>
    </message>
    <message>
        <source>Open a lab journal</source>
        <translation>Abrir un cuaderno de laboratorio</translation>
    </message>
    <message>
        <source>The journal could not be opened from %1:
%2

Nothing was loaded; the journal is as it was.</source>
        <translation>No se ha podido abrir el cuaderno desde %1:
%2

No se ha cargado nada; el cuaderno está como estaba.</translation>
    </message>
    <message>
        <source>No journal opened or saved yet</source>
        <translation>Todavía no ha abierto ni guardado ningún cuaderno</translation>
    </message>
    <message>
        <source>Save the journal as</source>
        <translation>Guardar el cuaderno como</translation>
    </message>
    <message>
        <source>The journal could not be saved as %1:
%2</source>
        <translation>No se ha podido guardar el cuaderno como %1:
%2</translation>
    </message>
    <message>
        <source>Save the 1 run to a file before the laboratory closes?</source>
        <translation>¿Guardar el ensayo en un archivo antes de que se cierre el laboratorio?</translation>
    </message>
    <message numerus="yes">
        <source>Save the %n runs to a file before the laboratory closes?</source>
        <translation>
            <numerusform>¿Guardar el %n ensayo en un archivo antes de que se cierre el laboratorio?</numerusform>
            <numerusform>¿Guardar los %n ensayos en un archivo antes de que se cierre el laboratorio?</numerusform>
        </translation>
    </message>
    <message>
        <source>They could not be kept in the data folder: %1. Discard loses them.</source>
        <translation>No se han podido conservar en la carpeta de datos: %1. Con «Descartar» se pierden.</translation>
    </message>
</context>
<context>
    <name>CJournalFileDialog</name>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
No se encuentra el archivo.
Compruebe que ha indicado el nombre de archivo correcto.</translation>
    </message>
    <message>
        <source>%1
The folder %2 does not exist.
Please choose a folder that does.</source>
        <translation>%1
La carpeta %2 no existe.
Elija una carpeta que exista.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>CJournalLink</name>
    <message>
        <source>Lab &amp;journal...</source>
        <extracomment>The laboratory&apos;s window menu entry that shows the lab journal&apos;s window; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Cuaderno de laboratorio...</translation>
    </message>
</context>
<context>
    <name>CJournalPrompts</name>
    <message>
        <source>Lab journal</source>
        <translation>Cuaderno de laboratorio</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
</context>
<context>
    <name>CJournalWindow</name>
    <message>
        <source>not kept</source>
        <extracomment>In the window&apos;s title, in place of a file&apos;s name.</extracomment>
        <translation>no conservado</translation>
    </message>
    <message>
        <source>kept journal</source>
        <translation>cuaderno conservado</translation>
    </message>
    <message>
        <source>Lab journal - %1</source>
        <extracomment>The window&apos;s title; %1 the journal&apos;s file name.</extracomment>
        <translation>Cuaderno de laboratorio - %1</translation>
    </message>
    <message>
        <source>Analyse the time shown when STOP was pressed</source>
        <translation>Analizar el tiempo que se mostraba al pulsar PARAR</translation>
    </message>
    <message>
        <source>Light &amp;gate</source>
        <translation>&amp;Fotopuerta</translation>
    </message>
    <message>
        <source>Analyse the time at which the cargo first reached the height marker</source>
        <translation>Analizar el instante en que las pesas alcanzaron por primera vez la marca de altura</translation>
    </message>
    <message>
        <source>Time for the analysis:</source>
        <translation>Tiempo para el análisis:</translation>
    </message>
    <message>
        <source>The note was not kept: with it the journal&apos;s notes would hold more than the %1 characters that they can hold in all.</source>
        <translation>No se ha guardado la nota: con ella, las notas del cuaderno superarían los %1 caracteres que pueden ocupar en total.</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Ensayos</translation>
    </message>
    <message>
        <source>Series of repeats</source>
        <translation>Series de repeticiones</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Gráficas</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>E&amp;xportar CSV...</translation>
    </message>
    <message>
        <source>Save the table of runs as a CSV file</source>
        <translation>Guardar la tabla de ensayos como archivo CSV</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the table of runs as tab-separated text (Ctrl+C)</source>
        <translation>Copiar la tabla de ensayos como texto separado por tabuladores (Ctrl+C)</translation>
    </message>
    <message>
        <source>About and l&amp;icence</source>
        <translation>Acerca del programa y &amp;licencia</translation>
    </message>
    <message>
        <source>The program&apos;s version and licence, in the handbook</source>
        <translation>La versión y la licencia del programa, en el manual</translation>
    </message>
    <message>
        <source>&amp;Delete selected rows</source>
        <translation>&amp;Eliminar filas seleccionadas</translation>
    </message>
    <message>
        <source>Remove the selected runs from the journal (Delete)</source>
        <translation>Quitar del cuaderno los ensayos seleccionados (Supr)</translation>
    </message>
    <message>
        <source>&amp;Leave out...</source>
        <translation>Excl&amp;uir...</translation>
    </message>
    <message>
        <source>Leave the selected runs out of the analysis, for a reason you give</source>
        <translation>Excluir del análisis los ensayos seleccionados, por un motivo que usted indica</translation>
    </message>
    <message>
        <source>Ta&amp;ke back</source>
        <translation>&amp;Readmitir</translation>
    </message>
    <message>
        <source>Let the selected runs count again: those you left out, and those stopped before the cargo reached the marker</source>
        <translation>Hacer que los ensayos seleccionados vuelvan a contar: los que usted excluyó y los que se pararon antes de que las pesas alcanzaran la marca</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Take back the last change (Ctrl+Z)</source>
        <translation>Deshacer el último cambio (Ctrl+Z)</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>Re&amp;hacer</translation>
    </message>
    <message>
        <source>Make the change taken back again (Ctrl+Shift+Z)</source>
        <translation>Volver a hacer el cambio deshecho (Ctrl+Mayús+Z)</translation>
    </message>
    <message>
        <source>No runs yet: each STOP in the laboratory adds one.</source>
        <translation>Todavía no hay ensayos: cada PARAR en el laboratorio añade uno.</translation>
    </message>
    <message>
        <source>No runs yet</source>
        <translation>Todavía no hay ensayos</translation>
    </message>
    <message>
        <source>1 run, %1 valid</source>
        <translation>1 ensayo, válidos: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n runs, %1 valid</source>
        <extracomment>The runs of the journal and how many of them count.</extracomment>
        <translation>
            <numerusform>%n ensayo, válidos: %1</numerusform>
            <numerusform>%n ensayos, válidos: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The window&apos;s status line: how many runs, then where their changes are saved.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>in memory only, not kept</source>
        <translation>solo en memoria, no conservado</translation>
    </message>
    <message>
        <source>the last change is not saved (see above)</source>
        <translation>el último cambio no está guardado (véase arriba)</translation>
    </message>
    <message>
        <source>every change is saved in %1</source>
        <translation>cada cambio se guarda en %1</translation>
    </message>
    <message>
        <source>changed since the last export</source>
        <translation>modificado desde la última exportación</translation>
    </message>
    <message>
        <source>exported</source>
        <translation>exportado</translation>
    </message>
    <message>
        <source>kept in the data folder, in no file of yours</source>
        <translation>conservado en la carpeta de datos, en ningún archivo suyo</translation>
    </message>
    <message>
        <source>kept in the data folder</source>
        <translation>conservado en la carpeta de datos</translation>
    </message>
    <message>
        <source>Undo %1 (Ctrl+Z)</source>
        <extracomment>%1 the step to be undone, as &quot;Delete run 3&quot;.</extracomment>
        <translation>Deshacer: %1 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo %1 (Ctrl+Shift+Z)</source>
        <translation>Rehacer: %1 (Ctrl+Mayús+Z)</translation>
    </message>
    <message>
        <source>CSV, decimal point (*.csv)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is.</extracomment>
        <translation>CSV, punto decimal (*.csv)</translation>
    </message>
    <message>
        <source>CSV for decimal-comma spreadsheets, semicolons (*.csv)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is.</extracomment>
        <translation>CSV para hojas de cálculo con coma decimal, punto y coma (*.csv)</translation>
    </message>
    <message>
        <source>Export the journal as CSV</source>
        <translation>Exportar el cuaderno como CSV</translation>
    </message>
    <message>
        <source>The journal could not be written to %1:
%2</source>
        <translation>No se ha podido escribir el cuaderno en %1:
%2</translation>
    </message>
    <message>
        <source>Why is run %1 left out of the analysis?</source>
        <translation>¿Por qué se excluye del análisis el ensayo %1?</translation>
    </message>
    <message numerus="yes">
        <source>Why are these %n runs left out of the analysis?</source>
        <translation>
            <numerusform>¿Por qué se excluye del análisis este ensayo (%n)?</numerusform>
            <numerusform>¿Por qué se excluyen del análisis estos %n ensayos?</numerusform>
        </translation>
    </message>
    <message>
        <source>The reason was not kept: with it the journal&apos;s notes and reasons would hold more than the %1 characters that they can hold in all.</source>
        <translation>No se ha guardado el motivo: con él, las notas y los motivos del cuaderno superarían los %1 caracteres que pueden ocupar en total.</translation>
    </message>
    <message>
        <source>Stop&amp;watch</source>
        <translation>Cronóme&amp;tro</translation>
    </message>
    <message>
        <source>S&amp;how calculations</source>
        <translation>&amp;Mostrar cálculos</translation>
    </message>
</context>
<context>
    <name>CKalvexDlg</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Closes the laboratory, as the close box does.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Opens the handbook; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>START</source>
        <extracomment>Starts the fall of the cargo and the stopwatch; in capitals on the apparatus&apos;s panel.</extracomment>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>h, sm</source>
        <extracomment>Above the field of the height of the fall h; &quot;sm&quot; stands for centimetres (cm). A label of 27 pixels: keep it as short as &quot;h, cm&quot;.</extracomment>
        <translation>h, cm</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>Stops the fall and the stopwatch; in capitals on the apparatus&apos;s panel.</extracomment>
        <translation>PARAR</translation>
    </message>
    <message>
        <source>time, s</source>
        <extracomment>Above the stopwatch&apos;s field: the time of the fall in seconds.</extracomment>
        <translation>tiempo, s</translation>
    </message>
    <message>
        <source>Set the R value using the slider</source>
        <extracomment>Above the slider that sets R, the distance of the four rod weights from the axis.</extracomment>
        <translation>Ajuste R con el deslizador</translation>
    </message>
    <message>
        <source>R, m</source>
        <extracomment>Above the field of R in metres, the distance of the rod weights from the axis.</extracomment>
        <translation>R, m</translation>
    </message>
    <message>
        <source>Set of cargoes</source>
        <extracomment>Title of the group of the five slotted weights that hang on the thread.</extracomment>
        <translation>Juego de pesas</translation>
    </message>
    <message>
        <source>20 grams</source>
        <extracomment>A slotted weight of 20 g hung on the thread.</extracomment>
        <translation>20 g</translation>
    </message>
    <message>
        <source>30 grams</source>
        <translation>30 g</translation>
    </message>
    <message>
        <source>40 grams</source>
        <translation>40 g</translation>
    </message>
    <message>
        <source>50 grams</source>
        <translation>50 g</translation>
    </message>
    <message>
        <source>60 grams</source>
        <translation>60 g</translation>
    </message>
    <message>
        <source>General cargoes massa, kg</source>
        <extracomment>Above the field of the total mass of the weights on the thread, in kilograms.</extracomment>
        <translation>Masa total de las pesas, kg</translation>
    </message>
    <message>
        <source>The choice of the pulley</source>
        <extracomment>Title of the group of the two steps of the pulley that the thread is wound on.</extracomment>
        <translation>Elección de la polea</translation>
    </message>
    <message>
        <source>Small pulley</source>
        <extracomment>The pulley&apos;s small step, radius 0.02 m.</extracomment>
        <translation>Pequeña</translation>
    </message>
    <message>
        <source>Big pulley</source>
        <extracomment>The pulley&apos;s big step, radius 0.04 m.</extracomment>
        <translation>Grande</translation>
    </message>
    <message>
        <source>New experiment</source>
        <extracomment>Puts the cross, the pulley and the cargo back to the start of a fall.</extracomment>
        <translation>Nuevo experimento</translation>
    </message>
    <message>
        <source>Kalvex pendulum</source>
        <extracomment>The laboratory&apos;s title: the program&apos;s name, as the desktop&apos;s menu shows it.</extracomment>
        <translation>Péndulo Kalvex</translation>
    </message>
    <message>
        <source>&amp;About Kalvex...</source>
        <extracomment>The window menu&apos;s entry that opens the About box; &amp; marks the letter that chooses it.</extracomment>
        <translation>&amp;Acerca de Kalvex...</translation>
    </message>
    <message>
        <source>Picture of the apparatus</source>
        <extracomment>What a screen reader calls the laboratory&apos;s picture of the cross, the pulley and the cargo.</extracomment>
        <translation>Imagen del aparato</translation>
    </message>
    <message>
        <source>Right click or Shift+F10: the window menu, with the lab journal (Ctrl+J)</source>
        <extracomment>The tool tip of the picture; the keys named as the language&apos;s keyboards name them.</extracomment>
        <translation>Clic derecho o Mayús+F10: el menú de la ventana, con el cuaderno de laboratorio (Ctrl+J)</translation>
    </message>
</context>
<context>
    <name>CLabReport</name>
    <message>
        <source>the stopwatch&apos;s times, read at STOP (t)</source>
        <translation>los tiempos del cronómetro, leídos al pulsar PARAR (t)</translation>
    </message>
    <message>
        <source>the light gate&apos;s times, when the cargo first reached the height marker (light gate t)</source>
        <translation>los tiempos de la fotopuerta, cuando las pesas alcanzaron por primera vez la marca de altura (t fotopuerta)</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 ensayo</translation>
    </message>
    <message>
        <source>Lab report: the moment of inertia of a cross pendulum</source>
        <translation>Informe de laboratorio: el momento de inercia de un péndulo en cruz</translation>
    </message>
    <message>
        <source>Kalvex pendulum, made on %1 at %2.</source>
        <extracomment>%1 the day, %2 the time of day the report was made.</extracomment>
        <translation>Péndulo Kalvex, elaborado el %1 a las %2.</translation>
    </message>
    <message>
        <source>%1, %2 valid, in %3. The analysis takes %4.</source>
        <extracomment>%1 the runs, as &quot;12 runs&quot;; %2 how many of them count; %3 the series, as &quot;3 series&quot;; %4 the times that the analysis takes.</extracomment>
        <translation>%1 (válidos: %2) en %3. El análisis usa %4.</translation>
    </message>
    <message>
        <source>The apparatus: g = %1 m/s², the four rod weights together 4·m0 = %2 kg, the cross without them I0 = %3 kg·m².</source>
        <translation>El aparato: g = %1 m/s², las cuatro pesas de las varillas juntas 4·m0 = %2 kg, la cruz sin ellas I0 = %3 kg·m².</translation>
    </message>
    <message>
        <source>the spread of the stopwatch against the light gate over %1</source>
        <translation>la dispersión del cronómetro frente a la fotopuerta en %1</translation>
    </message>
    <message>
        <source>the typical spread of a stop by eye, until %1 runs have both times</source>
        <translation>la dispersión típica de una parada a ojo, hasta que %1 ensayos tengan ambos tiempos</translation>
    </message>
    <message>
        <source>Every measured number is given ± its standard uncertainty u, and the values derived from it by first-order propagation (section 6). u(h) = %1 m: the marker is set by whole centimetres. u(t) = %2 s for a stopwatch time, %3. u(t) = %4 s for a light gate time: the model&apos;s 10 ms step / √12; the gate is late by %5 s on average, which is stated here and not subtracted. m, r, R, g, 4·m0 and I0 are exact. A value &quot;agrees&quot; with theory within %6 u of it and &quot;differs&quot; beyond.</source>
        <translation>Cada número medido se da ± su incertidumbre típica u, y también los valores derivados de él, cuya incertidumbre se obtiene por propagación de primer orden (sección 6). u(h) = %1 m: la marca se coloca en centímetros enteros. u(t) = %2 s para un tiempo de cronómetro, %3. u(t) = %4 s para un tiempo de fotopuerta: el paso de 10 ms del modelo / √12; la fotopuerta llega en promedio %5 s tarde, lo que aquí se indica y no se resta. m, r, R, g, 4·m0 e I0 son exactos. Un valor «concuerda» con la teoría si está a menos de %6 u de ella y «difiere» más allá.</translation>
    </message>
    <message>
        <source>1. The set-up of each series</source>
        <translation>1. El montaje de cada serie</translation>
    </message>
    <message>
        <source>No series: no run counts for the analysis.</source>
        <translation>Ninguna serie: ningún ensayo cuenta para el análisis.</translation>
    </message>
    <message>
        <source>A series holds the valid runs with equal cargo mass m, pulley radius r, distance R of the rod weights and height h.</source>
        <translation>Una serie reúne los ensayos válidos con la misma masa m de las pesas, el mismo radio r de la polea, la misma distancia R de las pesas de las varillas y la misma altura h.</translation>
    </message>
    <message>
        <source>series</source>
        <translation>serie</translation>
    </message>
    <message>
        <source>2. The runs</source>
        <translation>2. Los ensayos</translation>
    </message>
    <message>
        <source>Every run that STOP ended, in the order of recording. A run counts when it started at rest at the 0 mark and nothing was changed on the way; the others are grey, with the reason, and left out of the series and the plots.</source>
        <translation>Cada ensayo que terminó con PARAR, en el orden en que se registró. Un ensayo cuenta cuando empezó en reposo en la marca 0 y no se cambió nada durante la caída; los demás aparecen en gris, con el motivo, y quedan fuera de las series y de las gráficas.</translation>
    </message>
    <message>
        <source>Each run&apos;s readings have the same standard uncertainties: u(h) = %1 m, u(t) = %2 s for the stopwatch and %3 s for the light gate.</source>
        <translation>Las lecturas de cada ensayo tienen las mismas incertidumbres típicas: u(h) = %1 m, u(t) = %2 s para el cronómetro y %3 s para la fotopuerta.</translation>
    </message>
    <message>
        <source>The values derived from each run</source>
        <translation>Los valores derivados de cada ensayo</translation>
    </message>
    <message>
        <source>The journal holds %1 runs: these tables list the last %2, runs %3 to %4, and leave out the first %5. The journal&apos;s CSV file (&quot;Export CSV...&quot;) holds every run, and the series and the plots below take every valid run.</source>
        <translation>El cuaderno contiene %1 ensayos: estas tablas recogen los %2 últimos, los ensayos %3 a %4, y omiten los %5 primeros. El archivo CSV del cuaderno («Exportar CSV...») contiene todos los ensayos, y las series y las gráficas de más abajo toman todos los ensayos válidos.</translation>
    </message>
    <message>
        <source>A note of more than %1 characters shows its first ones and its length; the journal and its CSV file keep it whole.</source>
        <translation>Una nota de más de %1 caracteres muestra sus primeros caracteres y su longitud; el cuaderno y su archivo CSV la conservan entera.</translation>
    </message>
    <message>
        <source>The journal&apos;s runs form %1 series: these tables list the first %2 and leave out %3, which the journal window&apos;s table of series of repeats lists; the plots take every series.</source>
        <translation>Los ensayos del cuaderno forman %1 series: estas tablas recogen las %2 primeras y omiten %3, que recoge la tabla de series de repeticiones de la ventana del cuaderno; las gráficas toman todas las series.</translation>
    </message>
    <message>
        <source>3. The series: means and deviations</source>
        <translation>3. Las series: medias y desviaciones</translation>
    </message>
    <message>
        <source>No series.</source>
        <translation>Ninguna serie.</translation>
    </message>
    <message>
        <source>The mean time of each series ± its standard uncertainty and the sample standard deviation of its times, and the values derived from the mean time ± theirs.</source>
        <translation>El tiempo medio de cada serie ± su incertidumbre típica y la desviación típica muestral de sus tiempos, y los valores derivados del tiempo medio ± las suyas.</translation>
    </message>
    <message>
        <source>The values derived from each series&apos; mean time</source>
        <translation>Los valores derivados del tiempo medio de cada serie</translation>
    </message>
    <message>
        <source>4. The stopwatch against the light gate</source>
        <translation>4. El cronómetro frente a la fotopuerta</translation>
    </message>
    <message>
        <source>The delay of each run is its stopwatch time less its light gate time. Its spread is the u(t) of each stopwatch time, which a series&apos; mean reduces. Its mean is a bias that no repeat removes: a late stop makes t long, a small and I large, by about 2 × delay / t.</source>
        <translation>El retraso de cada ensayo es su tiempo de cronómetro menos su tiempo de fotopuerta. Su dispersión es la u(t) de cada tiempo de cronómetro, que la media de una serie reduce. Su media es un sesgo que ninguna repetición elimina: una parada tardía hace t demasiado largo, a demasiado pequeña e I demasiado grande, en aproximadamente 2 × retraso / t.</translation>
    </message>
    <message>
        <source>This analysis takes the light gate&apos;s times, which the delay does not touch.</source>
        <translation>Este análisis usa los tiempos de la fotopuerta, a los que el retraso no afecta.</translation>
    </message>
    <message>
        <source>Here it moves I by %1 % for the series of the shortest mean time (%2 s) and by %3 % for that of the longest (%4 s), were the analysis the stopwatch&apos;s: the short falls most, which lifts the intercept of I against R².</source>
        <translation>Aquí desplazaría I un %1 % en la serie de menor tiempo medio (%2 s) y un %3 % en la de mayor (%4 s), si el análisis usara el cronómetro: las caídas cortas son las que más cambian, lo que eleva la ordenada en el origen de I frente a R².</translation>
    </message>
    <message>
        <source>5. The plots</source>
        <translation>5. Las gráficas</translation>
    </message>
    <message>
        <source>Each point is a series, with error bars of ± its standard uncertainty (a bar smaller than the point hides behind it; on ε against M one slanted bar, as both come from one a). The points of series that share the settings a plot holds fixed form a line, and the weighted least-squares line through them, each point weighed by 1 / u², is drawn from 0 to the last point. Under each plot: the slope and the intercept ± their standard uncertainties, whether the theory lies within 2 u of them, and χ² per degree of freedom.</source>
        <translation>Cada punto es una serie, con barras de error de ± su incertidumbre típica (una barra más pequeña que el punto queda oculta tras él; en ε frente a M, una única barra inclinada, ya que ambos proceden de una misma a). Los puntos de las series que comparten los ajustes que una gráfica mantiene fijos forman una recta, y la recta de mínimos cuadrados ponderados que pasa por ellos, con cada punto ponderado por 1 / u², se traza desde 0 hasta el último punto. Bajo cada gráfica: la pendiente y la ordenada en el origen ± sus incertidumbres típicas, si la teoría está a menos de 2 u de ellas, y χ² por grado de libertad.</translation>
    </message>
    <message>
        <source>6. The formulas</source>
        <translation>6. Las fórmulas</translation>
    </message>
    <message>
        <source>&lt;b&gt;mean t&lt;/b&gt; of a series of n runs: (t1 + … + tn) / n; its &lt;b&gt;std. dev. t&lt;/b&gt;: s = √(Σ (ti − mean t)² / (n − 1)), from 2 runs; its &lt;b&gt;u(mean t)&lt;/b&gt;: √((s² + u(t)²) / n) for the stopwatch, whose u(t) differs from run to run, and √(s² / n + u(t)²) for the light gate, whose step every repeat has alike. A series&apos; derived values come from its mean time.</source>
        <extracomment>Rich text: keep the tags &lt;b&gt; and &lt;/b&gt; around the quantities&apos; names.</extracomment>
        <translation>&lt;b&gt;t medio&lt;/b&gt; de una serie de n ensayos: (t1 + … + tn) / n; su &lt;b&gt;desv. típ. t&lt;/b&gt;: s = √(Σ (ti − t medio)² / (n − 1)), a partir de 2 ensayos; su &lt;b&gt;u(t medio)&lt;/b&gt;: √((s² + u(t)²) / n) para el cronómetro, cuya u(t) varía de un ensayo a otro, y √(s² / n + u(t)²) para la fotopuerta, cuyo paso es el mismo en todas las repeticiones. Los valores derivados de una serie proceden de su tiempo medio.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fitted line&lt;/b&gt; y = slope · x + intercept through n points, each weighed by w = 1 / u², u² = u(y)² + slope² · u(x)² − 2 · slope · ρ · u(x) · u(y) (ρ = −1 for ε and M, which come from one a; 0 otherwise), the slope found by iterating: with the weighted means x̄ and ȳ, slope = Σ w (x − x̄)(y − ȳ) / Σ w (x − x̄)², intercept = ȳ − slope · x̄; u(slope) = 1 / √(Σ w (x − x̄)²), u(intercept) = √(1 / Σ w + x̄² / Σ w (x − x̄)²); χ²/ν = Σ w (y − intercept − slope · x)² / (n − 2), from 3 points.</source>
        <extracomment>Rich text: keep the tags &lt;b&gt; and &lt;/b&gt;.</extracomment>
        <translation>&lt;b&gt;Recta de ajuste&lt;/b&gt; y = pendiente · x + ordenada en el origen por n puntos, cada uno ponderado por w = 1 / u², u² = u(y)² + pendiente² · u(x)² − 2 · pendiente · ρ · u(x) · u(y) (ρ = −1 para ε y M, que proceden de una misma a; 0 en los demás casos), con la pendiente hallada por iteración: con las medias ponderadas x̄ e ȳ, pendiente = Σ w (x − x̄)(y − ȳ) / Σ w (x − x̄)², ordenada = ȳ − pendiente · x̄; u(pendiente) = 1 / √(Σ w (x − x̄)²), u(ordenada) = √(1 / Σ w + x̄² / Σ w (x − x̄)²); χ²/ν = Σ w (y − ordenada − pendiente · x)² / (n − 2), a partir de 3 puntos.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Against theory&lt;/b&gt;: (value − theory) / u, where u is the value&apos;s standard uncertainty: it agrees within 2 u and differs beyond.</source>
        <extracomment>Rich text: keep the tags &lt;b&gt; and &lt;/b&gt;.</extracomment>
        <translation>&lt;b&gt;Frente a la teoría&lt;/b&gt;: (valor − teoría) / u, donde u es la incertidumbre típica del valor: concuerda dentro de 2 u y difiere más allá.</translation>
    </message>
    <message>
        <source>Lab report, %1</source>
        <translation>Informe de laboratorio, %1</translation>
    </message>
    <message>
        <source>Student:</source>
        <translation>Alumno:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Clase:</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n ensayo</numerusform>
            <numerusform>%n ensayos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n series</source>
        <translation>
            <numerusform>%n serie</numerusform>
            <numerusform>%n series</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CNoteEditorDelegate</name>
    <message>
        <source>A note holds at most %1 characters</source>
        <translation>Una nota admite como máximo %1 caracteres</translation>
    </message>
</context>
<context>
    <name>CPlotChart</name>
    <message>
        <source>The chart shows %1 of the plot&apos;s %2 lines, those with a fit first.</source>
        <translation>La gráfica muestra %1 de sus %2 rectas, primero las que tienen ajuste.</translation>
    </message>
    <message>
        <source>A line of more than %1 points shows %1 of them, spread over it; its fit is of them all.</source>
        <translation>Una recta de más de %1 puntos muestra %1 de ellos, repartidos a lo largo de ella; su ajuste se hace con todos.</translation>
    </message>
    <message>
        <source>One point, no line: %1</source>
        <extracomment>%1 the series whose settings make a line of one point.</extracomment>
        <translation>Un solo punto, sin recta: %1</translation>
    </message>
    <message>
        <source>Points too close together in %1 for a line: %2</source>
        <extracomment>%1 the plot&apos;s x axis, %2 the lines whose points are too close together in it.</extracomment>
        <translation>Puntos demasiado próximos en %1 para una recta: %2</translation>
    </message>
</context>
<context>
    <name>CPlotExport</name>
    <message>
        <source>A plot of the Kalvex pendulum&apos;s lab journal</source>
        <translation>Una gráfica del cuaderno de laboratorio del péndulo Kalvex</translation>
    </message>
    <message>
        <source>A plot is saved as a PNG image (.png) or an SVG drawing (.svg): give the name one of these endings.</source>
        <translation>Una gráfica se guarda como imagen PNG (.png) o como dibujo SVG (.svg): termine el nombre con una de estas extensiones.</translation>
    </message>
</context>
<context>
    <name>CPlotPage</name>
    <message>
        <source>Fitted lines</source>
        <translation>Rectas de ajuste</translation>
    </message>
</context>
<context>
    <name>CPlotText</name>
    <message>
        <source>unweighted: a point has no uncertainty</source>
        <extracomment>Follows a fit&apos;s slope and intercept, after &quot;; &quot;.</extracomment>
        <translation>sin ponderar: un punto no tiene incertidumbre</translation>
    </message>
    <message>
        <source>standard errors from 3 points on</source>
        <translation>errores típicos a partir de 3 puntos</translation>
    </message>
    <message>
        <source>χ²/ν from 3 points on</source>
        <extracomment>Follows a fit&apos;s slope and intercept: χ²/ν is chi-squared per degree of freedom.</extracomment>
        <translation>χ²/ν a partir de 3 puntos</translation>
    </message>
    <message>
        <source>slope %1 kg, %2; intercept %3 kg·m², %4</source>
        <extracomment>%1 the slope, %2 how it compares with theory, %3 the intercept, %4 how it compares.</extracomment>
        <translation>pendiente %1 kg, %2; ordenada en el origen %3 kg·m², %4</translation>
    </message>
    <message>
        <source>slope 1/I = %1 1/(kg·m²), %2, so I = %3 kg·m²; intercept %4 rad/s²</source>
        <translation>pendiente 1/I = %1 1/(kg·m²), %2, luego I = %3 kg·m²; ordenada en el origen %4 rad/s²</translation>
    </message>
    <message>
        <source>1/I theory</source>
        <translation>1/I teórico</translation>
    </message>
    <message>
        <source>slope a/2 = %1 m/s², %2, so a = %3 m/s²; intercept %4 m</source>
        <translation>pendiente a/2 = %1 m/s², %2, luego a = %3 m/s²; ordenada en el origen %4 m</translation>
    </message>
    <message>
        <source>a/2 theory</source>
        <translation>a/2 teórica</translation>
    </message>
    <message>
        <source>I against R²</source>
        <extracomment>A plot&apos;s title: I on the y axis, R² on the x axis.</extracomment>
        <translation>I frente a R²</translation>
    </message>
    <message>
        <source>ε against M</source>
        <translation>ε frente a M</translation>
    </message>
    <message>
        <source>h against t²</source>
        <translation>h frente a t²</translation>
    </message>
    <message>
        <source>Too few points for this plot. Each point is a series of valid runs with equal m, r, R and h; a line needs at least two points at different R with the same m, r and h.</source>
        <translation>Hay demasiado pocos puntos para esta gráfica. Cada punto es una serie de ensayos válidos con los mismos m, r, R y h; una recta necesita al menos dos puntos con distinto R y los mismos m, r y h.</translation>
    </message>
    <message>
        <source>Too few points for this plot. Each point is a series of valid runs with equal m, r, R and h; a line needs at least two points at different torques (another cargo or pulley) with the same R.</source>
        <translation>Hay demasiado pocos puntos para esta gráfica. Cada punto es una serie de ensayos válidos con los mismos m, r, R y h; una recta necesita al menos dos puntos con distinto momento de la fuerza (otras pesas u otra polea) y el mismo R.</translation>
    </message>
    <message>
        <source>Too few points for this plot. Each point is a series of valid runs with equal m, r, R and h; a line needs at least two points at different heights with the same m, r and R.</source>
        <translation>Hay demasiado pocos puntos para esta gráfica. Cada punto es una serie de ensayos válidos con los mismos m, r, R y h; una recta necesita al menos dos puntos con distinta altura y los mismos m, r y R.</translation>
    </message>
</context>
<context>
    <name>CReactionTimeLabel</name>
    <message>
        <source>Your delay is t − light gate t of each valid run that has both. Its mean is a bias: it makes every stopwatch time long, a small and I large. Its spread is u(t) of one stopwatch time. The handbook (F1) explains both.</source>
        <translation>Su retraso es t − t fotopuerta de cada ensayo válido que tiene ambos. Su media es un sesgo: hace que cada tiempo de cronómetro salga largo, a pequeña e I grande. Su dispersión es la u(t) de un tiempo de cronómetro. El manual (F1) explica ambas cosas.</translation>
    </message>
</context>
<context>
    <name>CReportPrinter</name>
    <message>
        <source>The report was laid out on no page.</source>
        <translation>El informe no se ha compuesto en ninguna página.</translation>
    </message>
    <message>
        <source>The PDF writer did not start.</source>
        <translation>El generador de PDF no se ha iniciado.</translation>
    </message>
    <message>
        <source>The PDF writer did not start page %1.</source>
        <translation>El generador de PDF no ha empezado la página %1.</translation>
    </message>
    <message>
        <source>The PDF writer did not finish the document.</source>
        <translation>El generador de PDF no ha terminado el documento.</translation>
    </message>
</context>
<context>
    <name>CReportText</name>
    <message numerus="yes">
        <source>… (%n characters in all)</source>
        <extracomment>After the first characters of a long note in the lab report.</extracomment>
        <translation>
            <numerusform>… (%n carácter en total)</numerusform>
            <numerusform>… (%n caracteres en total)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… (%n runs)</source>
        <extracomment>After the first numbers of a long list of runs.</extracomment>
        <translation>
            <numerusform>… (%n ensayo)</numerusform>
            <numerusform>… (%n ensayos)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRunCells</name>
    <message>
        <source>taken in, not reached</source>
        <extracomment>A run stopped before the cargo reached the height marker, which the student counts.</extracomment>
        <translation>readmitido, marca no alcanzada</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>válido</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <extracomment>%1 the student&apos;s own reason for leaving the run out of the analysis.</extracomment>
        <translation>excluido: %1</translation>
    </message>
    <message>
        <source>not reached</source>
        <extracomment>The light gate&apos;s time of a run stopped before the cargo reached the height marker.</extracomment>
        <translation>no alcanzada</translation>
    </message>
</context>
<context>
    <name>CSaveFileDialog</name>
    <message>
        <source>The name holds a line break, a tab or another control character, which a file name should not.

Please type the name again.</source>
        <translation>El nombre contiene un salto de línea, un tabulador u otro carácter de control, que un nombre de archivo no debe contener.

Escriba el nombre de nuevo.</translation>
    </message>
    <message>
        <source>The name “%1” holds a double quote (&quot;), which the file dialog would take for a list of names and so save under another.

Please choose a name without one.</source>
        <translation>El nombre «%1» contiene comillas dobles (&quot;), que el diálogo de archivos tomaría por una lista de nombres, de modo que guardaría con otro nombre.

Elija un nombre sin comillas.</translation>
    </message>
    <message>
        <source>“%1” is a pattern of names (* and ? stand for any letters), not the name of a file.

Please type the file&apos;s own name.</source>
        <translation>«%1» es un patrón de nombres (* y ? representan cualquier letra), no el nombre de un archivo.

Escriba el nombre propio del archivo.</translation>
    </message>
</context>
<context>
    <name>CStudentFields</name>
    <message>
        <source>Student&apos;s name</source>
        <translation>Nombre del alumno</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>&amp;Student:</source>
        <translation>&amp;Alumno:</translation>
    </message>
    <message>
        <source>Cl&amp;ass:</source>
        <translation>C&amp;lase:</translation>
    </message>
    <message>
        <source>On the lab report&apos;s first page, under its title</source>
        <translation>En la primera página del informe, bajo su título</translation>
    </message>
</context>
<context>
    <name>CTableCells</name>
    <message>
        <source>a (m/s²)</source>
        <translation>a (m/s²)</translation>
    </message>
    <message>
        <source>Acceleration of the cargo: a = 2h / t², ± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)</source>
        <translation>Aceleración de las pesas: a = 2h / t², ± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)</translation>
    </message>
    <message>
        <source>From the mean time: a = 2h / t², ± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)</source>
        <translation>A partir del tiempo medio: a = 2h / t², ± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)</translation>
    </message>
    <message>
        <source>ε (rad/s²)</source>
        <translation>ε (rad/s²)</translation>
    </message>
    <message>
        <source>Angular acceleration of the cross: ε = a / r, ± u(ε) = u(a) / r</source>
        <translation>Aceleración angular de la cruz: ε = a / r, ± u(ε) = u(a) / r</translation>
    </message>
    <message>
        <source>ε = a / r, ± u(ε) = u(a) / r</source>
        <translation>ε = a / r, ± u(ε) = u(a) / r</translation>
    </message>
    <message>
        <source>M (N·m)</source>
        <translation>M (N·m)</translation>
    </message>
    <message>
        <source>Torque of the thread: M = m·r·(g − a), g = {g} m/s², ± u(M) = m·r·u(a)</source>
        <translation>Momento de la fuerza del hilo: M = m·r·(g − a), g = {g} m/s², ± u(M) = m·r·u(a)</translation>
    </message>
    <message>
        <source>M = m·r·(g − a), g = {g} m/s², ± u(M) = m·r·u(a)</source>
        <translation>M = m·r·(g − a), g = {g} m/s², ± u(M) = m·r·u(a)</translation>
    </message>
    <message>
        <source>I (kg·m²)</source>
        <translation>I (kg·m²)</translation>
    </message>
    <message>
        <source>Moment of inertia from the run: I = M / ε, ± u(I) = m·r²·g·u(a) / a²</source>
        <translation>Momento de inercia a partir del ensayo: I = M / ε, ± u(I) = m·r²·g·u(a) / a²</translation>
    </message>
    <message>
        <source>I = M / ε, ± u(I) = m·r²·g·u(a) / a²</source>
        <translation>I = M / ε, ± u(I) = m·r²·g·u(a) / a²</translation>
    </message>
    <message>
        <source>I theory (kg·m²)</source>
        <translation>I teórico (kg·m²)</translation>
    </message>
    <message>
        <source>I theory = 4·m0·R² + I0 = {4m0} kg · R² + {I0} kg·m², exact</source>
        <translation>I teórico = 4·m0·R² + I0 = {4m0} kg · R² + {I0} kg·m², exacto</translation>
    </message>
    <message>
        <source>difference (%)</source>
        <translation>diferencia (%)</translation>
    </message>
    <message>
        <source>(I − I theory) / I theory · 100, ± u(I) / I theory · 100</source>
        <translation>(I − I teórico) / I teórico · 100, ± u(I) / I teórico · 100</translation>
    </message>
    <message>
        <source>(I − I theory) / u(I): I agrees with theory within 2 u and differs beyond</source>
        <translation>(I − I teórico) / u(I): I concuerda con la teoría dentro de 2 u y difiere más allá</translation>
    </message>
    <message>
        <source>I vs theory</source>
        <extracomment>The column of whether a run&apos;s or a series&apos; I agrees with theory.</extracomment>
        <translation>I frente a teoría</translation>
    </message>
    <message>
        <source>run</source>
        <translation>ensayo</translation>
    </message>
    <message>
        <source>The run&apos;s number, in the order of recording</source>
        <translation>El número del ensayo, en el orden en que se registró</translation>
    </message>
    <message>
        <source>m (kg)</source>
        <translation>m (kg)</translation>
    </message>
    <message>
        <source>Mass of the cargo on the thread</source>
        <translation>Masa de las pesas que cuelgan del hilo</translation>
    </message>
    <message>
        <source>r (m)</source>
        <translation>r (m)</translation>
    </message>
    <message>
        <source>Radius of the pulley step the thread is wound on</source>
        <translation>Radio del escalón de la polea en el que se enrolla el hilo</translation>
    </message>
    <message>
        <source>R (m)</source>
        <translation>R (m)</translation>
    </message>
    <message>
        <source>Distance of the rod weights from the axis</source>
        <translation>Distancia de las pesas de las varillas al eje</translation>
    </message>
    <message>
        <source>h (m)</source>
        <translation>h (m)</translation>
    </message>
    <message>
        <source>Height of the fall; blank without an accepted height of up to {hmax} cm; ± u(h), half a centimetre</source>
        <translation>Altura de caída; en blanco si no hay una altura aceptada de hasta {hmax} cm; ± u(h), medio centímetro</translation>
    </message>
    <message>
        <source>t (s)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>The stopwatch at STOP; ± u(t), the spread of your stopwatch against the light gate (from 3 valid runs with both times; 0.07 s, a typical reaction&apos;s, before)</source>
        <translation>El cronómetro al pulsar PARAR; ± u(t), la dispersión de su cronómetro frente a la fotopuerta (a partir de 3 ensayos válidos con ambos tiempos; antes, 0,07 s, la de una reacción típica)</translation>
    </message>
    <message>
        <source>light gate t (s)</source>
        <translation>t fotopuerta (s)</translation>
    </message>
    <message>
        <source>When the falling cargo first reached the height marker; ± u(t) = 10 ms / √12 for the 10 ms steps it counts (it is 5 ms late on average, not subtracted)</source>
        <translation>Cuándo las pesas que caen alcanzaron por primera vez la marca de altura; ± u(t) = 10 ms / √12 por los pasos de 10 ms que cuenta (llega en promedio 5 ms tarde, sin restar)</translation>
    </message>
    <message>
        <source>validity</source>
        <translation>validez</translation>
    </message>
    <message>
        <source>Whether the run counts for the analysis, and if not, why</source>
        <translation>Si el ensayo cuenta para el análisis y, si no, por qué</translation>
    </message>
    <message>
        <source>note</source>
        <translation>nota</translation>
    </message>
    <message>
        <source>Your own remark on the run: double-click to edit</source>
        <translation>Su propia observación sobre el ensayo: haga doble clic para editarla</translation>
    </message>
    <message>
        <source>runs</source>
        <translation>ensayos</translation>
    </message>
    <message>
        <source>The runs of the series: valid runs with equal m, r, R and h</source>
        <translation>Los ensayos de la serie: ensayos válidos con los mismos m, r, R y h</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Number of runs in the series</source>
        <translation>Número de ensayos de la serie</translation>
    </message>
    <message>
        <source>Height of the fall, ± u(h), half a centimetre: one marker for every repeat</source>
        <translation>Altura de caída, ± u(h), medio centímetro: una misma marca para todas las repeticiones</translation>
    </message>
    <message>
        <source>mean t (s)</source>
        <translation>t medio (s)</translation>
    </message>
    <message>
        <source>Mean of the runs&apos; times, from the time source chosen above; ± u(t) = √((s² + u²) / n + u0²), the runs&apos; spread s and what differs from run to run in their own u(t) (your reaction) reduced by the n repeats, and what does not (the light gate&apos;s step, u0)</source>
        <translation>Media de los tiempos de los ensayos, según la fuente de tiempo elegida arriba; ± u(t) = √((s² + u²) / n + u0²): la dispersión s de los ensayos y lo que varía de un ensayo a otro en su propia u(t) (su reacción), reducidos por las n repeticiones, y lo que no varía (el paso de la fotopuerta, u0)</translation>
    </message>
    <message>
        <source>std. dev. t (s)</source>
        <translation>desv. típ. t (s)</translation>
    </message>
    <message>
        <source>Sample standard deviation of the runs&apos; times (n − 1); from 2 runs</source>
        <translation>Desviación típica muestral de los tiempos de los ensayos (n − 1); a partir de 2 ensayos</translation>
    </message>
</context>
<context>
    <name>CUncertaintyText</name>
    <message>
        <source>agrees (%1)</source>
        <extracomment>A measured I against theory, %1 the deviation in standard uncertainties u, as &quot;+1.3 u&quot;.</extracomment>
        <translation>concuerda (%1)</translation>
    </message>
    <message>
        <source>differs (%1)</source>
        <translation>difiere (%1)</translation>
    </message>
    <message>
        <source>%1 lies within %2 u (fit %3)</source>
        <extracomment>%1 what theory expects, as &quot;I0 = 0.05 kg·m²&quot;; %2 how many standard uncertainties u; %3 the fit&apos;s deviation from it, as &quot;+1.3 u&quot;.</extracomment>
        <translation>%1 está dentro de %2 u (ajuste %3)</translation>
    </message>
    <message>
        <source>%1 lies beyond %2 u (fit %3)</source>
        <translation>%1 está más allá de %2 u (ajuste %3)</translation>
    </message>
    <message>
        <source>until %1 runs have both times, u(t) of a stopwatch time is %2, the typical spread of a stop by eye.</source>
        <extracomment>%1 how many runs it takes, %2 a time in seconds, as &quot;0.07 s&quot;.</extracomment>
        <translation>hasta que %1 ensayos tengan ambos tiempos, la u(t) de un tiempo de cronómetro es %2, la dispersión típica de una parada a ojo.</translation>
    </message>
    <message>
        <source>Your stopwatch against the light gate: no valid run has both times yet; %1</source>
        <extracomment>%1 the sentence that begins &quot;until 3 runs have both times&quot;.</extracomment>
        <translation>Su cronómetro frente a la fotopuerta: todavía ningún ensayo válido tiene ambos tiempos; %1</translation>
    </message>
    <message>
        <source>Your stopwatch against the light gate: early by %1 s on average over 1 run</source>
        <extracomment>%1 the mean delay in seconds, ± its uncertainty.</extracomment>
        <translation>Su cronómetro frente a la fotopuerta: %1 s de adelanto en promedio en 1 ensayo</translation>
    </message>
    <message numerus="yes">
        <source>Your stopwatch against the light gate: early by %1 s on average over %n runs</source>
        <translation>
            <numerusform>Su cronómetro frente a la fotopuerta: %1 s de adelanto en promedio en %n ensayo</numerusform>
            <numerusform>Su cronómetro frente a la fotopuerta: %1 s de adelanto en promedio en %n ensayos</numerusform>
        </translation>
    </message>
    <message>
        <source>Your stopwatch against the light gate: late by %1 s on average over 1 run</source>
        <extracomment>%1 the mean delay in seconds, ± its uncertainty.</extracomment>
        <translation>Su cronómetro frente a la fotopuerta: %1 s de retraso en promedio en 1 ensayo</translation>
    </message>
    <message numerus="yes">
        <source>Your stopwatch against the light gate: late by %1 s on average over %n runs</source>
        <translation>
            <numerusform>Su cronómetro frente a la fotopuerta: %1 s de retraso en promedio en %n ensayo</numerusform>
            <numerusform>Su cronómetro frente a la fotopuerta: %1 s de retraso en promedio en %n ensayos</numerusform>
        </translation>
    </message>
    <message>
        <source>, standard deviation %1</source>
        <extracomment>Continues the sentence &quot;Your stopwatch against the light gate: late by ... s&quot;.</extracomment>
        <translation>, desviación típica %1</translation>
    </message>
    <message>
        <source>; so u(t) of a stopwatch time is %1.</source>
        <extracomment>Ends the sentence &quot;Your stopwatch against the light gate: late by ... s&quot;.</extracomment>
        <translation>; así pues, la u(t) de un tiempo de cronómetro es %1.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>No help is installed for %1.</source>
        <extracomment>%1 the program&apos;s name.</extracomment>
        <translation>No hay ninguna ayuda instalada para %1.</translation>
    </message>
</context>
<context>
    <name>CWnd</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>RowReason</name>
    <message>
        <source>no cargo</source>
        <extracomment>Why a run does not count: no cargo hung on the thread at STOP.</extracomment>
        <translation>sin pesas</translation>
    </message>
    <message>
        <source>cargo changed during the run</source>
        <translation>pesas cambiadas durante el ensayo</translation>
    </message>
    <message>
        <source>restarted during the run</source>
        <extracomment>&quot;New experiment&quot; was pressed during the run.</extracomment>
        <translation>reiniciado durante el ensayo</translation>
    </message>
    <message>
        <source>continued run</source>
        <extracomment>The run started without a reset, where an earlier run had left the cargo.</extracomment>
        <translation>ensayo continuado</translation>
    </message>
    <message>
        <source>not reached</source>
        <extracomment>STOP came before the cargo reached the height marker.</extracomment>
        <translation>marca no alcanzada</translation>
    </message>
</context>
</TS>
