<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>AfxMessageBox</name>
    <message>
        <source>Non correct radius value</source>
        <translation>Valore del raggio non corretto</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Kalvex Version 1.0</source>
        <translation>Kalvex versione 1.0</translation>
    </message>
    <message>
        <source>Rotational dynamics lab</source>
        <extracomment>What the program is, under its name and version.</extracomment>
        <translation>Laboratorio di dinamica rotazionale</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Kalvex</source>
        <extracomment>The About box&apos;s title.</extracomment>
        <translation>Informazioni su Kalvex</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Inserire un numero.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Inserire un numero compreso tra %1 e %2.</translation>
    </message>
</context>
<context>
    <name>CJournalEdits</name>
    <message>
        <source>Delete run %1</source>
        <translation>l&apos;eliminazione della prova %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n runs</source>
        <translation>
            <numerusform>l&apos;eliminazione di %n prova</numerusform>
            <numerusform>l&apos;eliminazione di %n prove</numerusform>
        </translation>
    </message>
    <message>
        <source>Note on run %1</source>
        <translation>la nota sulla prova %1</translation>
    </message>
    <message>
        <source>Leave out run %1</source>
        <translation>l&apos;esclusione della prova %1</translation>
    </message>
    <message>
        <source>Take back run %1</source>
        <translation>la riammissione della prova %1</translation>
    </message>
    <message>
        <source>New journal</source>
        <translation>il nuovo quaderno</translation>
    </message>
    <message>
        <source>Open %1</source>
        <extracomment>A step that Undo takes back: the journal&apos;s file %1 opened.</extracomment>
        <translation>l&apos;apertura di %1</translation>
    </message>
    <message>
        <source>Student&apos;s name</source>
        <translation>Nome dello studente</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
</context>
<context>
    <name>CJournalExports</name>
    <message>
        <source>Save &amp;report as PDF...</source>
        <translation>Salva rela&amp;zione come PDF...</translation>
    </message>
    <message>
        <source>Save the lab report: the set-ups, the tables of runs and series, the plots with their fits and the formulas, as a PDF document</source>
        <translation>Salva la relazione di laboratorio come documento PDF: le configurazioni, le tabelle delle prove e delle serie, i grafici con le rette di regressione e le formule</translation>
    </message>
    <message>
        <source>Save &amp;plot as...</source>
        <translation>&amp;Salva grafico come...</translation>
    </message>
    <message>
        <source>Save the plot shown as a PNG image of %1 x %2 pixels or as an SVG drawing</source>
        <translation>Salva il grafico visualizzato come immagine PNG di %1 x %2 pixel o come disegno SVG</translation>
    </message>
    <message>
        <source>Copy plo&amp;t</source>
        <translation>Copia &amp;grafico</translation>
    </message>
    <message>
        <source>Copy the plot shown as an image</source>
        <translation>Copia come immagine il grafico visualizzato</translation>
    </message>
    <message>
        <source>Save the lab report as PDF</source>
        <translation>Salva la relazione di laboratorio come PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documenti PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Lab report</source>
        <translation>Relazione di laboratorio</translation>
    </message>
    <message>
        <source>Writing the lab report to %1...</source>
        <translation>Scrittura della relazione di laboratorio in %1...</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>la relazione</translation>
    </message>
    <message>
        <source>Save the plot</source>
        <translation>Salva il grafico</translation>
    </message>
    <message>
        <source>PNG images (*.png);;SVG drawings (*.svg)</source>
        <translation>Immagini PNG (*.png);;Disegni SVG (*.svg)</translation>
    </message>
    <message>
        <source>The plot</source>
        <translation>il grafico</translation>
    </message>
    <message>
        <source>%1 could not be written to %2:
%3</source>
        <translation>Impossibile scrivere %1 in %2:
%3</translation>
    </message>
</context>
<context>
    <name>CJournalFileBar</name>
    <message>
        <source>Lab journals (*.kalvex.csv);;CSV files (*.csv);;All files (*)</source>
        <extracomment>File dialog&apos;s filters: the patterns in parentheses stay as they are.</extracomment>
        <translation>Quaderni di laboratorio (*.kalvex.csv);;File CSV (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>&amp;New journal</source>
        <translation>&amp;Nuovo quaderno</translation>
    </message>
    <message>
        <source>Start an empty journal, kept in the data folder; the file this one is on stays as it is (Ctrl+N)</source>
        <translation>Inizia un quaderno vuoto, conservato nella cartella dei dati; il file del quaderno attuale resta com&apos;è (Ctrl+N)</translation>
    </message>
    <message>
        <source>&amp;Open journal...</source>
        <translation>A&amp;pri quaderno...</translation>
    </message>
    <message>
        <source>Work on a journal&apos;s file from now on, in place of this journal (Ctrl+O)</source>
        <translation>Apre il file di un quaderno e d&apos;ora in poi lavora su quel file, al posto di questo quaderno (Ctrl+O)</translation>
    </message>
    <message>
        <source>Recent &amp;journals</source>
        <translation>&amp;Quaderni recenti</translation>
    </message>
    <message>
        <source>The journals you opened or saved last</source>
        <translation>Gli ultimi quaderni aperti o salvati</translation>
    </message>
    <message>
        <source>Sa&amp;ve journal as...</source>
        <translation>Sal&amp;va quaderno come...</translation>
    </message>
    <message>
        <source>Save the journal in a file of your own and work on that file from now on: every change is saved there (Ctrl+S)</source>
        <translation>Salva il quaderno in un file a scelta e d&apos;ora in poi lavora su quel file: ogni modifica viene salvata lì (Ctrl+S)</translation>
    </message>
    <message>
        <source>The kept journal could not be read (%1); it was set aside unchanged as %2.</source>
        <translation>Non è stato possibile leggere il quaderno conservato (%1); è stato messo da parte senza modifiche come %2.</translation>
    </message>
    <message>
        <source>The kept journal %1 could not be read (%2); it was left as it is.</source>
        <translation>Non è stato possibile leggere il quaderno conservato %1 (%2); è stato lasciato com&apos;è.</translation>
    </message>
    <message>
        <source>The journal %1 could not be read (%2); it was left as it is, and the kept journal came back instead.</source>
        <translation>Non è stato possibile leggere il quaderno %1 (%2); è stato lasciato com&apos;è, e al suo posto è stato ripreso il quaderno conservato.</translation>
    </message>
    <message>
        <source>The runs that the kept journal held, in no file of yours, were set aside unchanged as %1.</source>
        <translation>Le prove del quaderno conservato, che non erano salvate in alcun file, sono state messe da parte senza modifiche come %1.</translation>
    </message>
    <message>
        <source>This journal is read from %1, not kept there: %2. Its changes and new runs are in memory only; save them with Save journal as... before closing.</source>
        <translation>Questo quaderno è letto da %1, ma non vi viene conservato: %2. Le sue modifiche e le nuove prove sono solo in memoria; salvarle con «Salva quaderno come...» prima di chiudere.</translation>
    </message>
    <message>
        <source>This journal is not kept: %1. Its runs are in memory only; save them with Save journal as... before closing.</source>
        <translation>Questo quaderno non viene conservato: %1. Le sue prove sono solo in memoria; salvarle con «Salva quaderno come...» prima di chiudere.</translation>
    </message>
    <message>
        <source>The journal could not be kept in %1: %2. Its runs are safe in memory while the program runs, and each change tries again; Save journal as... writes them elsewhere.</source>
        <translation>Non è stato possibile conservare il quaderno in %1: %2. Le sue prove sono al sicuro in memoria finché il programma è aperto, e a ogni modifica si riprova; «Salva quaderno come...» le scrive altrove.</translation>
    </message>
    <message>
        <source>1 run came back from %1 as saved on %2 at %3.</source>
        <extracomment>%1 the file, %2 the day, %3 the time of day.</extracomment>
        <translation>È stata recuperata 1 prova da %1, così come era stata salvata il %2 alle %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs came back from %1 as saved on %2 at %3.</source>
        <translation>
            <numerusform>È stata recuperata %n prova da %1, così come era stata salvata il %2 alle %3.</numerusform>
            <numerusform>Sono state recuperate %n prove da %1, così come erano state salvate il %2 alle %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run came back from the journal as kept on %1 at %2.</source>
        <extracomment>The journal kept in the program&apos;s data folder; %1 the day, %2 the time of day.</extracomment>
        <translation>È stata recuperata 1 prova dal quaderno, così come era conservato il %1 alle %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs came back from the journal as kept on %1 at %2.</source>
        <translation>
            <numerusform>È stata recuperata %n prova dal quaderno, così come era conservato il %1 alle %2.</numerusform>
            <numerusform>Sono state recuperate %n prove dal quaderno, così come era conservato il %1 alle %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run came back.</source>
        <translation>È stata recuperata 1 prova.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs came back.</source>
        <translation>
            <numerusform>È stata recuperata %n prova.</numerusform>
            <numerusform>Sono state recuperate %n prove.</numerusform>
        </translation>
    </message>
    <message>
        <source>Start a new, empty journal? The 1 run of this one is in no file of yours: the kept journal in the data folder is emptied (Undo brings it back while the laboratory runs).</source>
        <translation>Iniziare un nuovo quaderno vuoto? L&apos;unica prova di questo quaderno non è salvata in alcun file: il quaderno conservato nella cartella dei dati viene svuotato («Annulla» la riporta indietro finché il laboratorio è aperto).</translation>
    </message>
    <message numerus="yes">
        <source>Start a new, empty journal? The %n runs of this one are in no file of yours: the kept journal in the data folder is emptied (Undo brings them back while the laboratory runs).</source>
        <translation>
            <numerusform>Iniziare un nuovo quaderno vuoto? La %n prova di questo quaderno non è salvata in alcun file: il quaderno conservato nella cartella dei dati viene svuotato («Annulla» la riporta indietro finché il laboratorio è aperto).</numerusform>
            <numerusform>Iniziare un nuovo quaderno vuoto? Le %n prove di questo quaderno non sono salvate in alcun file: il quaderno conservato nella cartella dei dati viene svuotato («Annulla» le riporta indietro finché il laboratorio è aperto).</numerusform>
        </translation>
    </message>
    <message>
        <source>Open a lab journal</source>
        <translation>Apri un quaderno di laboratorio</translation>
    </message>
    <message>
        <source>The journal could not be opened from %1:
%2

Nothing was loaded; the journal is as it was.</source>
        <translation>Non è stato possibile aprire il quaderno da %1:
%2

Non è stato caricato nulla; il quaderno è rimasto com&apos;era.</translation>
    </message>
    <message>
        <source>No journal opened or saved yet</source>
        <translation>Ancora nessun quaderno aperto o salvato</translation>
    </message>
    <message>
        <source>Save the journal as</source>
        <translation>Salva il quaderno come</translation>
    </message>
    <message>
        <source>The journal could not be saved as %1:
%2</source>
        <translation>Non è stato possibile salvare il quaderno come %1:
%2</translation>
    </message>
    <message>
        <source>Save the 1 run to a file before the laboratory closes?</source>
        <translation>Salvare l&apos;unica prova in un file prima che il laboratorio si chiuda?</translation>
    </message>
    <message numerus="yes">
        <source>Save the %n runs to a file before the laboratory closes?</source>
        <translation>
            <numerusform>Salvare la %n prova in un file prima che il laboratorio si chiuda?</numerusform>
            <numerusform>Salvare le %n prove in un file prima che il laboratorio si chiuda?</numerusform>
        </translation>
    </message>
    <message>
        <source>They could not be kept in the data folder: %1. Discard loses them.</source>
        <translation>Non è stato possibile conservarle nella cartella dei dati: %1. Con «Scarta» vanno perse.</translation>
    </message>
</context>
<context>
    <name>CJournalFileDialog</name>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
File non trovato.
Verificare che il nome del file sia corretto.</translation>
    </message>
    <message>
        <source>%1
The folder %2 does not exist.
Please choose a folder that does.</source>
        <translation>%1
La cartella %2 non esiste.
Scegliere una cartella esistente.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
</context>
<context>
    <name>CJournalLink</name>
    <message>
        <source>Lab &amp;journal...</source>
        <extracomment>The laboratory&apos;s window menu entry that shows the lab journal&apos;s window; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Quaderno di laboratorio...</translation>
    </message>
</context>
<context>
    <name>CJournalPrompts</name>
    <message>
        <source>Lab journal</source>
        <translation>Quaderno di laboratorio</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Salva...</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>S&amp;carta</translation>
    </message>
</context>
<context>
    <name>CJournalWindow</name>
    <message>
        <source>not kept</source>
        <extracomment>In the window&apos;s title, in place of a file&apos;s name.</extracomment>
        <translation>non conservato</translation>
    </message>
    <message>
        <source>kept journal</source>
        <translation>quaderno conservato</translation>
    </message>
    <message>
        <source>Lab journal - %1</source>
        <extracomment>The window&apos;s title; %1 the journal&apos;s file name.</extracomment>
        <translation>Quaderno di laboratorio - %1</translation>
    </message>
    <message>
        <source>Analyse the time shown when STOP was pressed</source>
        <translation>Analizza il tempo mostrato quando è stato premuto ARRESTO</translation>
    </message>
    <message>
        <source>Light &amp;gate</source>
        <translation>&amp;Fotocellula</translation>
    </message>
    <message>
        <source>Analyse the time at which the cargo first reached the height marker</source>
        <translation>Analizza l&apos;istante in cui i pesi hanno raggiunto per la prima volta l&apos;indicatore d&apos;altezza</translation>
    </message>
    <message>
        <source>Time for the analysis:</source>
        <translation>Tempo per l&apos;analisi:</translation>
    </message>
    <message>
        <source>The note was not kept: with it the journal&apos;s notes would hold more than the %1 characters that they can hold in all.</source>
        <translation>La nota non è stata conservata: con essa le note del quaderno supererebbero i %1 caratteri che possono contenere in tutto.</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Prove</translation>
    </message>
    <message>
        <source>Series of repeats</source>
        <translation>Serie di ripetizioni</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>&amp;Esporta CSV...</translation>
    </message>
    <message>
        <source>Save the table of runs as a CSV file</source>
        <translation>Salva la tabella delle prove come file CSV</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>C&amp;opia</translation>
    </message>
    <message>
        <source>Copy the table of runs as tab-separated text (Ctrl+C)</source>
        <translation>Copia la tabella delle prove come testo separato da tabulazioni (Ctrl+C)</translation>
    </message>
    <message>
        <source>About and l&amp;icence</source>
        <translation>Informazioni e l&amp;icenza</translation>
    </message>
    <message>
        <source>The program&apos;s version and licence, in the handbook</source>
        <translation>La versione e la licenza del programma, nel manuale</translation>
    </message>
    <message>
        <source>&amp;Delete selected rows</source>
        <translation>E&amp;limina righe selezionate</translation>
    </message>
    <message>
        <source>Remove the selected runs from the journal (Delete)</source>
        <translation>Rimuove dal quaderno le prove selezionate (Canc)</translation>
    </message>
    <message>
        <source>&amp;Leave out...</source>
        <translation>Esclu&amp;di...</translation>
    </message>
    <message>
        <source>Leave the selected runs out of the analysis, for a reason you give</source>
        <translation>Esclude dall&apos;analisi le prove selezionate, per un motivo da indicare</translation>
    </message>
    <message>
        <source>Ta&amp;ke back</source>
        <translation>&amp;Riammetti</translation>
    </message>
    <message>
        <source>Let the selected runs count again: those you left out, and those stopped before the cargo reached the marker</source>
        <translation>Fa valere di nuovo le prove selezionate: quelle escluse e quelle fermate prima che i pesi raggiungessero l&apos;indicatore</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Take back the last change (Ctrl+Z)</source>
        <translation>Annulla l&apos;ultima modifica (Ctrl+Z)</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>Ripe&amp;ti</translation>
    </message>
    <message>
        <source>Make the change taken back again (Ctrl+Shift+Z)</source>
        <translation>Ripete la modifica annullata (Ctrl+Maiusc+Z)</translation>
    </message>
    <message>
        <source>No runs yet: each STOP in the laboratory adds one.</source>
        <translation>Ancora nessuna prova: ogni ARRESTO nel laboratorio ne aggiunge una.</translation>
    </message>
    <message>
        <source>No runs yet</source>
        <translation>Ancora nessuna prova</translation>
    </message>
    <message>
        <source>1 run, %1 valid</source>
        <translation>1 prova, valide: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n runs, %1 valid</source>
        <extracomment>The runs of the journal and how many of them count.</extracomment>
        <translation>
            <numerusform>%n prova, valide: %1</numerusform>
            <numerusform>%n prove, valide: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The window&apos;s status line: how many runs, then where their changes are saved.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>in memory only, not kept</source>
        <translation>solo in memoria, non conservato</translation>
    </message>
    <message>
        <source>the last change is not saved (see above)</source>
        <translation>l&apos;ultima modifica non è salvata (vedere sopra)</translation>
    </message>
    <message>
        <source>every change is saved in %1</source>
        <translation>ogni modifica viene salvata in %1</translation>
    </message>
    <message>
        <source>changed since the last export</source>
        <translation>modificato dall&apos;ultima esportazione</translation>
    </message>
    <message>
        <source>exported</source>
        <translation>esportato</translation>
    </message>
    <message>
        <source>kept in the data folder, in no file of yours</source>
        <translation>conservato nella cartella dei dati, non salvato in alcun file</translation>
    </message>
    <message>
        <source>kept in the data folder</source>
        <translation>conservato nella cartella dei dati</translation>
    </message>
    <message>
        <source>Undo %1 (Ctrl+Z)</source>
        <extracomment>%1 the step to be undone, as &quot;Delete run 3&quot;.</extracomment>
        <translation>Annulla %1 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo %1 (Ctrl+Shift+Z)</source>
        <translation>Ripeti %1 (Ctrl+Maiusc+Z)</translation>
    </message>
    <message>
        <source>CSV, decimal point (*.csv)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is.</extracomment>
        <translation>CSV, punto decimale (*.csv)</translation>
    </message>
    <message>
        <source>CSV for decimal-comma spreadsheets, semicolons (*.csv)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is.</extracomment>
        <translation>CSV per fogli di calcolo con la virgola decimale, punto e virgola (*.csv)</translation>
    </message>
    <message>
        <source>Export the journal as CSV</source>
        <translation>Esporta il quaderno come CSV</translation>
    </message>
    <message>
        <source>The journal could not be written to %1:
%2</source>
        <translation>Non è stato possibile scrivere il quaderno in %1:
%2</translation>
    </message>
    <message>
        <source>Why is run %1 left out of the analysis?</source>
        <translation>Perché la prova %1 viene esclusa dall&apos;analisi?</translation>
    </message>
    <message numerus="yes">
        <source>Why are these %n runs left out of the analysis?</source>
        <translation>
            <numerusform>Perché %n prova viene esclusa dall&apos;analisi?</numerusform>
            <numerusform>Perché queste %n prove vengono escluse dall&apos;analisi?</numerusform>
        </translation>
    </message>
    <message>
        <source>The reason was not kept: with it the journal&apos;s notes and reasons would hold more than the %1 characters that they can hold in all.</source>
        <translation>Il motivo non è stato conservato: con esso le note e i motivi del quaderno supererebbero i %1 caratteri che possono contenere in tutto.</translation>
    </message>
    <message>
        <source>Stop&amp;watch</source>
        <translation>&amp;Cronometro</translation>
    </message>
    <message>
        <source>S&amp;how calculations</source>
        <translation>&amp;Mostra calcoli</translation>
    </message>
</context>
<context>
    <name>CKalvexDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Closes the laboratory, as the close box does.</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Opens the handbook; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>START</source>
        <extracomment>Starts the fall of the cargo and the stopwatch; in capitals on the apparatus&apos;s panel.</extracomment>
        <translation>AVVIO</translation>
    </message>
    <message>
        <source>h, sm</source>
        <extracomment>Above the field of the height of the fall h; &quot;sm&quot; stands for centimetres (cm). A label of 27 pixels: keep it as short as &quot;h, cm&quot;.</extracomment>
        <translation>h, cm</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>Stops the fall and the stopwatch; in capitals on the apparatus&apos;s panel.</extracomment>
        <translation>ARRESTO</translation>
    </message>
    <message>
        <source>time, s</source>
        <extracomment>Above the stopwatch&apos;s field: the time of the fall in seconds.</extracomment>
        <translation>tempo, s</translation>
    </message>
    <message>
        <source>Set the R value using the slider</source>
        <extracomment>Above the slider that sets R, the distance of the four rod weights from the axis.</extracomment>
        <translation>Regolare R con il cursore</translation>
    </message>
    <message>
        <source>R, m</source>
        <extracomment>Above the field of R in metres, the distance of the rod weights from the axis.</extracomment>
        <translation>R, m</translation>
    </message>
    <message>
        <source>Set of cargoes</source>
        <extracomment>Title of the group of the five slotted weights that hang on the thread.</extracomment>
        <translation>Serie di pesi</translation>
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
        <translation>Massa totale dei pesi, kg</translation>
    </message>
    <message>
        <source>The choice of the pulley</source>
        <extracomment>Title of the group of the two steps of the pulley that the thread is wound on.</extracomment>
        <translation>Scelta della puleggia</translation>
    </message>
    <message>
        <source>Small pulley</source>
        <extracomment>The pulley&apos;s small step, radius 0.02 m.</extracomment>
        <translation>Piccola</translation>
    </message>
    <message>
        <source>Big pulley</source>
        <extracomment>The pulley&apos;s big step, radius 0.04 m.</extracomment>
        <translation>Grande</translation>
    </message>
    <message>
        <source>New experiment</source>
        <extracomment>Puts the cross, the pulley and the cargo back to the start of a fall.</extracomment>
        <translation>Nuovo esperimento</translation>
    </message>
    <message>
        <source>Kalvex pendulum</source>
        <extracomment>The laboratory&apos;s title: the program&apos;s name, as the desktop&apos;s menu shows it.</extracomment>
        <translation>Pendolo Kalvex</translation>
    </message>
    <message>
        <source>&amp;About Kalvex...</source>
        <extracomment>The window menu&apos;s entry that opens the About box; &amp; marks the letter that chooses it.</extracomment>
        <translation>&amp;Informazioni su Kalvex...</translation>
    </message>
    <message>
        <source>Picture of the apparatus</source>
        <extracomment>What a screen reader calls the laboratory&apos;s picture of the cross, the pulley and the cargo.</extracomment>
        <translation>Immagine dell&apos;apparato</translation>
    </message>
    <message>
        <source>Right click or Shift+F10: the window menu, with the lab journal (Ctrl+J)</source>
        <extracomment>The tool tip of the picture; the keys named as the language&apos;s keyboards name them.</extracomment>
        <translation>Clic destro o Maiusc+F10: il menu della finestra, con il quaderno di laboratorio (Ctrl+J)</translation>
    </message>
</context>
<context>
    <name>CLabReport</name>
    <message>
        <source>the stopwatch&apos;s times, read at STOP (t)</source>
        <translation>i tempi del cronometro, letti all&apos;ARRESTO (t)</translation>
    </message>
    <message>
        <source>the light gate&apos;s times, when the cargo first reached the height marker (light gate t)</source>
        <translation>i tempi della fotocellula, quando i pesi hanno raggiunto per la prima volta l&apos;indicatore d&apos;altezza (t fotocellula)</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 prova</translation>
    </message>
    <message>
        <source>Lab report: the moment of inertia of a cross pendulum</source>
        <translation>Relazione di laboratorio: il momento d&apos;inerzia di un pendolo a croce</translation>
    </message>
    <message>
        <source>Kalvex pendulum, made on %1 at %2.</source>
        <extracomment>%1 the day, %2 the time of day the report was made.</extracomment>
        <translation>Pendolo Kalvex, relazione redatta il %1 alle %2.</translation>
    </message>
    <message>
        <source>%1, %2 valid, in %3. The analysis takes %4.</source>
        <extracomment>%1 the runs, as &quot;12 runs&quot;; %2 how many of them count; %3 the series, as &quot;3 series&quot;; %4 the times that the analysis takes.</extracomment>
        <translation>%1 (valide: %2), in %3. L&apos;analisi usa %4.</translation>
    </message>
    <message>
        <source>The apparatus: g = %1 m/s², the four rod weights together 4·m0 = %2 kg, the cross without them I0 = %3 kg·m².</source>
        <translation>L&apos;apparato: g = %1 m/s², le quattro masse sulle aste insieme 4·m0 = %2 kg, la croce senza di esse I0 = %3 kg·m².</translation>
    </message>
    <message>
        <source>the spread of the stopwatch against the light gate over %1</source>
        <translation>la dispersione del cronometro rispetto alla fotocellula su %1</translation>
    </message>
    <message>
        <source>the typical spread of a stop by eye, until %1 runs have both times</source>
        <translation>la dispersione tipica di un arresto a occhio, finché %1 prove non hanno entrambi i tempi</translation>
    </message>
    <message>
        <source>Every measured number is given ± its standard uncertainty u, and the values derived from it by first-order propagation (section 6). u(h) = %1 m: the marker is set by whole centimetres. u(t) = %2 s for a stopwatch time, %3. u(t) = %4 s for a light gate time: the model&apos;s 10 ms step / √12; the gate is late by %5 s on average, which is stated here and not subtracted. m, r, R, g, 4·m0 and I0 are exact. A value &quot;agrees&quot; with theory within %6 u of it and &quot;differs&quot; beyond.</source>
        <translation>Ogni numero misurato è dato ± la sua incertezza tipo u, e così i valori che ne derivano per propagazione al primo ordine (sezione 6). u(h) = %1 m: l&apos;indicatore si colloca a centimetri interi. u(t) = %2 s per un tempo del cronometro, %3. u(t) = %4 s per un tempo della fotocellula: il passo di 10 ms del modello / √12; la fotocellula è in ritardo in media di %5 s, il che è dichiarato qui e non sottratto. m, r, R, g, 4·m0 e I0 sono esatti. Un valore «concorda» con la teoria entro %6 u da essa e «differisce» oltre.</translation>
    </message>
    <message>
        <source>1. The set-up of each series</source>
        <translation>1. La configurazione di ogni serie</translation>
    </message>
    <message>
        <source>No series: no run counts for the analysis.</source>
        <translation>Nessuna serie: nessuna prova vale per l&apos;analisi.</translation>
    </message>
    <message>
        <source>A series holds the valid runs with equal cargo mass m, pulley radius r, distance R of the rod weights and height h.</source>
        <translation>Una serie raccoglie le prove valide con uguali massa dei pesi m, raggio della puleggia r, distanza R delle masse sulle aste e altezza h.</translation>
    </message>
    <message>
        <source>series</source>
        <translation>serie</translation>
    </message>
    <message>
        <source>2. The runs</source>
        <translation>2. Le prove</translation>
    </message>
    <message>
        <source>Every run that STOP ended, in the order of recording. A run counts when it started at rest at the 0 mark and nothing was changed on the way; the others are grey, with the reason, and left out of the series and the plots.</source>
        <translation>Ogni prova conclusa da ARRESTO, nell&apos;ordine di registrazione. Una prova vale quando è partita da ferma dal segno 0 e nulla è stato cambiato durante la caduta; le altre sono in grigio, con il motivo, ed escluse dalle serie e dai grafici.</translation>
    </message>
    <message>
        <source>Each run&apos;s readings have the same standard uncertainties: u(h) = %1 m, u(t) = %2 s for the stopwatch and %3 s for the light gate.</source>
        <translation>Le letture di ogni prova hanno le stesse incertezze tipo: u(h) = %1 m, u(t) = %2 s per il cronometro e %3 s per la fotocellula.</translation>
    </message>
    <message>
        <source>The values derived from each run</source>
        <translation>I valori derivati da ogni prova</translation>
    </message>
    <message>
        <source>The journal holds %1 runs: these tables list the last %2, runs %3 to %4, and leave out the first %5. The journal&apos;s CSV file (&quot;Export CSV...&quot;) holds every run, and the series and the plots below take every valid run.</source>
        <translation>Il quaderno contiene %1 prove: queste tabelle riportano le ultime %2, le prove da %3 a %4, e tralasciano le prime %5. Il file CSV del quaderno («Esporta CSV...») contiene tutte le prove, e le serie e i grafici che seguono usano tutte le prove valide.</translation>
    </message>
    <message>
        <source>A note of more than %1 characters shows its first ones and its length; the journal and its CSV file keep it whole.</source>
        <translation>Di una nota di più di %1 caratteri sono mostrati i primi caratteri e la lunghezza; il quaderno e il suo file CSV la conservano intera.</translation>
    </message>
    <message>
        <source>The journal&apos;s runs form %1 series: these tables list the first %2 and leave out %3, which the journal window&apos;s table of series of repeats lists; the plots take every series.</source>
        <translation>Le prove del quaderno formano %1 serie: queste tabelle riportano le prime %2 e tralasciano le altre %3, che la tabella delle serie di ripetizioni nella finestra del quaderno riporta; i grafici usano tutte le serie.</translation>
    </message>
    <message>
        <source>3. The series: means and deviations</source>
        <translation>3. Le serie: medie e deviazioni</translation>
    </message>
    <message>
        <source>No series.</source>
        <translation>Nessuna serie.</translation>
    </message>
    <message>
        <source>The mean time of each series ± its standard uncertainty and the sample standard deviation of its times, and the values derived from the mean time ± theirs.</source>
        <translation>Il tempo medio di ogni serie ± la sua incertezza tipo e la deviazione standard campionaria dei suoi tempi, e i valori derivati dal tempo medio ± le loro.</translation>
    </message>
    <message>
        <source>The values derived from each series&apos; mean time</source>
        <translation>I valori derivati dal tempo medio di ogni serie</translation>
    </message>
    <message>
        <source>4. The stopwatch against the light gate</source>
        <translation>4. Il cronometro rispetto alla fotocellula</translation>
    </message>
    <message>
        <source>The delay of each run is its stopwatch time less its light gate time. Its spread is the u(t) of each stopwatch time, which a series&apos; mean reduces. Its mean is a bias that no repeat removes: a late stop makes t long, a small and I large, by about 2 × delay / t.</source>
        <translation>Il ritardo di ogni prova è il suo tempo del cronometro meno il suo tempo della fotocellula. La sua dispersione è la u(t) di ogni tempo del cronometro, che la media di una serie riduce. La sua media è un errore sistematico che nessuna ripetizione elimina: un arresto in ritardo rende t lungo, a piccola e I grande, di circa 2 × ritardo / t.</translation>
    </message>
    <message>
        <source>This analysis takes the light gate&apos;s times, which the delay does not touch.</source>
        <translation>Questa analisi usa i tempi della fotocellula, su cui il ritardo non influisce.</translation>
    </message>
    <message>
        <source>Here it moves I by %1 % for the series of the shortest mean time (%2 s) and by %3 % for that of the longest (%4 s), were the analysis the stopwatch&apos;s: the short falls most, which lifts the intercept of I against R².</source>
        <translation>Se l&apos;analisi usasse il cronometro, qui il ritardo sposterebbe I del %1 % per la serie con il tempo medio più breve (%2 s) e del %3 % per quella con il più lungo (%4 s): le cadute brevi ne risentono di più, il che alza l&apos;intercetta di I in funzione di R².</translation>
    </message>
    <message>
        <source>5. The plots</source>
        <translation>5. I grafici</translation>
    </message>
    <message>
        <source>Each point is a series, with error bars of ± its standard uncertainty (a bar smaller than the point hides behind it; on ε against M one slanted bar, as both come from one a). The points of series that share the settings a plot holds fixed form a line, and the weighted least-squares line through them, each point weighed by 1 / u², is drawn from 0 to the last point. Under each plot: the slope and the intercept ± their standard uncertainties, whether the theory lies within 2 u of them, and χ² per degree of freedom.</source>
        <translation>Ogni punto è una serie, con barre d&apos;errore di ± la sua incertezza tipo (una barra più piccola del punto resta nascosta dietro di esso; in ε in funzione di M un&apos;unica barra obliqua, perché entrambi derivano da una sola a). I punti delle serie che hanno in comune le impostazioni che un grafico tiene fisse formano una linea, e la retta dei minimi quadrati pesati che passa per essi, con ogni punto pesato per 1 / u², è tracciata da 0 fino all&apos;ultimo punto. Sotto ogni grafico: la pendenza e l&apos;intercetta ± le loro incertezze tipo, se la teoria cade entro 2 u da esse, e il χ² per grado di libertà.</translation>
    </message>
    <message>
        <source>6. The formulas</source>
        <translation>6. Le formule</translation>
    </message>
    <message>
        <source>&lt;b&gt;mean t&lt;/b&gt; of a series of n runs: (t1 + … + tn) / n; its &lt;b&gt;std. dev. t&lt;/b&gt;: s = √(Σ (ti − mean t)² / (n − 1)), from 2 runs; its &lt;b&gt;u(mean t)&lt;/b&gt;: √((s² + u(t)²) / n) for the stopwatch, whose u(t) differs from run to run, and √(s² / n + u(t)²) for the light gate, whose step every repeat has alike. A series&apos; derived values come from its mean time.</source>
        <extracomment>Rich text: keep the tags &lt;b&gt; and &lt;/b&gt; around the quantities&apos; names.</extracomment>
        <translation>&lt;b&gt;t medio&lt;/b&gt; di una serie di n prove: (t1 + … + tn) / n; la sua &lt;b&gt;dev. std. t&lt;/b&gt;: s = √(Σ (ti − t medio)² / (n − 1)), da 2 prove; la sua &lt;b&gt;u(t medio)&lt;/b&gt;: √((s² + u(t)²) / n) per il cronometro, la cui u(t) cambia da una prova all&apos;altra, e √(s² / n + u(t)²) per la fotocellula, il cui passo è lo stesso per ogni ripetizione. I valori derivati di una serie vengono dal suo tempo medio.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fitted line&lt;/b&gt; y = slope · x + intercept through n points, each weighed by w = 1 / u², u² = u(y)² + slope² · u(x)² − 2 · slope · ρ · u(x) · u(y) (ρ = −1 for ε and M, which come from one a; 0 otherwise), the slope found by iterating: with the weighted means x̄ and ȳ, slope = Σ w (x − x̄)(y − ȳ) / Σ w (x − x̄)², intercept = ȳ − slope · x̄; u(slope) = 1 / √(Σ w (x − x̄)²), u(intercept) = √(1 / Σ w + x̄² / Σ w (x − x̄)²); χ²/ν = Σ w (y − intercept − slope · x)² / (n − 2), from 3 points.</source>
        <extracomment>Rich text: keep the tags &lt;b&gt; and &lt;/b&gt;.</extracomment>
        <translation>&lt;b&gt;Retta di regressione&lt;/b&gt; y = pendenza · x + intercetta per n punti, ciascuno pesato con w = 1 / u², u² = u(y)² + pendenza² · u(x)² − 2 · pendenza · ρ · u(x) · u(y) (ρ = −1 per ε e M, che derivano da una sola a; 0 altrimenti), la pendenza trovata per iterazione: con le medie pesate x̄ e ȳ, pendenza = Σ w (x − x̄)(y − ȳ) / Σ w (x − x̄)², intercetta = ȳ − pendenza · x̄; u(pendenza) = 1 / √(Σ w (x − x̄)²), u(intercetta) = √(1 / Σ w + x̄² / Σ w (x − x̄)²); χ²/ν = Σ w (y − intercetta − pendenza · x)² / (n − 2), da 3 punti.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Against theory&lt;/b&gt;: (value − theory) / u, where u is the value&apos;s standard uncertainty: it agrees within 2 u and differs beyond.</source>
        <extracomment>Rich text: keep the tags &lt;b&gt; and &lt;/b&gt;.</extracomment>
        <translation>&lt;b&gt;Confronto con la teoria&lt;/b&gt;: (valore − teoria) / u, dove u è l&apos;incertezza tipo del valore: concorda entro 2 u e differisce oltre.</translation>
    </message>
    <message>
        <source>Lab report, %1</source>
        <translation>Relazione di laboratorio, %1</translation>
    </message>
    <message>
        <source>Student:</source>
        <translation>Studente:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Classe:</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n prova</numerusform>
            <numerusform>%n prove</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n series</source>
        <translation>
            <numerusform>%n serie</numerusform>
            <numerusform>%n serie</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CNoteEditorDelegate</name>
    <message>
        <source>A note holds at most %1 characters</source>
        <translation>Una nota contiene al massimo %1 caratteri</translation>
    </message>
</context>
<context>
    <name>CPlotChart</name>
    <message>
        <source>The chart shows %1 of the plot&apos;s %2 lines, those with a fit first.</source>
        <translation>Il grafico mostra %1 delle sue %2 linee, prima quelle con una retta di regressione.</translation>
    </message>
    <message>
        <source>A line of more than %1 points shows %1 of them, spread over it; its fit is of them all.</source>
        <translation>Di una linea di più di %1 punti ne sono mostrati %1, distribuiti lungo di essa; la sua regressione li considera tutti.</translation>
    </message>
    <message>
        <source>One point, no line: %1</source>
        <extracomment>%1 the series whose settings make a line of one point.</extracomment>
        <translation>Un solo punto, nessuna linea: %1</translation>
    </message>
    <message>
        <source>Points too close together in %1 for a line: %2</source>
        <extracomment>%1 the plot&apos;s x axis, %2 the lines whose points are too close together in it.</extracomment>
        <translation>Punti troppo vicini in %1 per una linea: %2</translation>
    </message>
</context>
<context>
    <name>CPlotExport</name>
    <message>
        <source>A plot of the Kalvex pendulum&apos;s lab journal</source>
        <translation>Un grafico del quaderno di laboratorio del pendolo Kalvex</translation>
    </message>
    <message>
        <source>A plot is saved as a PNG image (.png) or an SVG drawing (.svg): give the name one of these endings.</source>
        <translation>Un grafico si salva come immagine PNG (.png) o come disegno SVG (.svg): dare al nome una di queste estensioni.</translation>
    </message>
</context>
<context>
    <name>CPlotPage</name>
    <message>
        <source>Fitted lines</source>
        <translation>Rette di regressione</translation>
    </message>
</context>
<context>
    <name>CPlotText</name>
    <message>
        <source>unweighted: a point has no uncertainty</source>
        <extracomment>Follows a fit&apos;s slope and intercept, after &quot;; &quot;.</extracomment>
        <translation>regressione non pesata: un punto non ha incertezza</translation>
    </message>
    <message>
        <source>standard errors from 3 points on</source>
        <translation>errori standard da 3 punti in su</translation>
    </message>
    <message>
        <source>χ²/ν from 3 points on</source>
        <extracomment>Follows a fit&apos;s slope and intercept: χ²/ν is chi-squared per degree of freedom.</extracomment>
        <translation>χ²/ν da 3 punti in su</translation>
    </message>
    <message>
        <source>slope %1 kg, %2; intercept %3 kg·m², %4</source>
        <extracomment>%1 the slope, %2 how it compares with theory, %3 the intercept, %4 how it compares.</extracomment>
        <translation>pendenza %1 kg, %2; intercetta %3 kg·m², %4</translation>
    </message>
    <message>
        <source>slope 1/I = %1 1/(kg·m²), %2, so I = %3 kg·m²; intercept %4 rad/s²</source>
        <translation>pendenza 1/I = %1 1/(kg·m²), %2, quindi I = %3 kg·m²; intercetta %4 rad/s²</translation>
    </message>
    <message>
        <source>1/I theory</source>
        <translation>1/I teorico</translation>
    </message>
    <message>
        <source>slope a/2 = %1 m/s², %2, so a = %3 m/s²; intercept %4 m</source>
        <translation>pendenza a/2 = %1 m/s², %2, quindi a = %3 m/s²; intercetta %4 m</translation>
    </message>
    <message>
        <source>a/2 theory</source>
        <translation>a/2 teorica</translation>
    </message>
    <message>
        <source>I against R²</source>
        <extracomment>A plot&apos;s title: I on the y axis, R² on the x axis.</extracomment>
        <translation>I in funzione di R²</translation>
    </message>
    <message>
        <source>ε against M</source>
        <translation>ε in funzione di M</translation>
    </message>
    <message>
        <source>h against t²</source>
        <translation>h in funzione di t²</translation>
    </message>
    <message>
        <source>Too few points for this plot. Each point is a series of valid runs with equal m, r, R and h; a line needs at least two points at different R with the same m, r and h.</source>
        <translation>Troppo pochi punti per questo grafico. Ogni punto è una serie di prove valide con uguali m, r, R e h; una linea richiede almeno due punti a R diversi con gli stessi m, r e h.</translation>
    </message>
    <message>
        <source>Too few points for this plot. Each point is a series of valid runs with equal m, r, R and h; a line needs at least two points at different torques (another cargo or pulley) with the same R.</source>
        <translation>Troppo pochi punti per questo grafico. Ogni punto è una serie di prove valide con uguali m, r, R e h; una linea richiede almeno due punti a momenti della forza diversi (altri pesi o l&apos;altra puleggia) con lo stesso R.</translation>
    </message>
    <message>
        <source>Too few points for this plot. Each point is a series of valid runs with equal m, r, R and h; a line needs at least two points at different heights with the same m, r and R.</source>
        <translation>Troppo pochi punti per questo grafico. Ogni punto è una serie di prove valide con uguali m, r, R e h; una linea richiede almeno due punti ad altezze diverse con gli stessi m, r e R.</translation>
    </message>
</context>
<context>
    <name>CReactionTimeLabel</name>
    <message>
        <source>Your delay is t − light gate t of each valid run that has both. Its mean is a bias: it makes every stopwatch time long, a small and I large. Its spread is u(t) of one stopwatch time. The handbook (F1) explains both.</source>
        <translation>Il ritardo di reazione è t − t fotocellula di ogni prova valida che ha entrambi i tempi. La sua media è un errore sistematico: rende ogni tempo del cronometro lungo, a piccola e I grande. La sua dispersione è la u(t) di un tempo del cronometro. Il manuale (F1) spiega entrambe.</translation>
    </message>
</context>
<context>
    <name>CReportPrinter</name>
    <message>
        <source>The report was laid out on no page.</source>
        <translation>La relazione non è stata impaginata su alcuna pagina.</translation>
    </message>
    <message>
        <source>The PDF writer did not start.</source>
        <translation>Il generatore di PDF non si è avviato.</translation>
    </message>
    <message>
        <source>The PDF writer did not start page %1.</source>
        <translation>Il generatore di PDF non ha iniziato la pagina %1.</translation>
    </message>
    <message>
        <source>The PDF writer did not finish the document.</source>
        <translation>Il generatore di PDF non ha terminato il documento.</translation>
    </message>
</context>
<context>
    <name>CReportText</name>
    <message numerus="yes">
        <source>… (%n characters in all)</source>
        <extracomment>After the first characters of a long note in the lab report.</extracomment>
        <translation>
            <numerusform>… (%n carattere in tutto)</numerusform>
            <numerusform>… (%n caratteri in tutto)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… (%n runs)</source>
        <extracomment>After the first numbers of a long list of runs.</extracomment>
        <translation>
            <numerusform>… (%n prova)</numerusform>
            <numerusform>… (%n prove)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRunCells</name>
    <message>
        <source>taken in, not reached</source>
        <extracomment>A run stopped before the cargo reached the height marker, which the student counts.</extracomment>
        <translation>riammessa, non raggiunto</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>valida</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <extracomment>%1 the student&apos;s own reason for leaving the run out of the analysis.</extracomment>
        <translation>esclusa: %1</translation>
    </message>
    <message>
        <source>not reached</source>
        <extracomment>The light gate&apos;s time of a run stopped before the cargo reached the height marker.</extracomment>
        <translation>non raggiunto</translation>
    </message>
</context>
<context>
    <name>CSaveFileDialog</name>
    <message>
        <source>The name holds a line break, a tab or another control character, which a file name should not.

Please type the name again.</source>
        <translation>Il nome contiene un a capo, una tabulazione o un altro carattere di controllo, che un nome di file non dovrebbe contenere.

Digitare di nuovo il nome.</translation>
    </message>
    <message>
        <source>The name “%1” holds a double quote (&quot;), which the file dialog would take for a list of names and so save under another.

Please choose a name without one.</source>
        <translation>Il nome «%1» contiene delle virgolette doppie (&quot;), che la finestra dei file prenderebbe per un elenco di nomi, salvando così con un altro nome.

Scegliere un nome senza virgolette doppie.</translation>
    </message>
    <message>
        <source>“%1” is a pattern of names (* and ? stand for any letters), not the name of a file.

Please type the file&apos;s own name.</source>
        <translation>«%1» è un modello di nomi (* e ? stanno per lettere qualsiasi), non il nome di un file.

Digitare il nome effettivo del file.</translation>
    </message>
</context>
<context>
    <name>CStudentFields</name>
    <message>
        <source>Student&apos;s name</source>
        <translation>Nome dello studente</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>&amp;Student:</source>
        <translation>&amp;Studente:</translation>
    </message>
    <message>
        <source>Cl&amp;ass:</source>
        <translation>Cl&amp;asse:</translation>
    </message>
    <message>
        <source>On the lab report&apos;s first page, under its title</source>
        <translation>Nella prima pagina della relazione, sotto il titolo</translation>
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
        <translation>Accelerazione dei pesi: a = 2h / t², ± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)</translation>
    </message>
    <message>
        <source>From the mean time: a = 2h / t², ± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)</source>
        <translation>Dal tempo medio: a = 2h / t², ± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)</translation>
    </message>
    <message>
        <source>ε (rad/s²)</source>
        <translation>ε (rad/s²)</translation>
    </message>
    <message>
        <source>Angular acceleration of the cross: ε = a / r, ± u(ε) = u(a) / r</source>
        <translation>Accelerazione angolare della croce: ε = a / r, ± u(ε) = u(a) / r</translation>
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
        <translation>Momento della forza esercitato dal filo: M = m·r·(g − a), g = {g} m/s², ± u(M) = m·r·u(a)</translation>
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
        <translation>Momento d&apos;inerzia dalla prova: I = M / ε, ± u(I) = m·r²·g·u(a) / a²</translation>
    </message>
    <message>
        <source>I = M / ε, ± u(I) = m·r²·g·u(a) / a²</source>
        <translation>I = M / ε, ± u(I) = m·r²·g·u(a) / a²</translation>
    </message>
    <message>
        <source>I theory (kg·m²)</source>
        <translation>I teorico (kg·m²)</translation>
    </message>
    <message>
        <source>I theory = 4·m0·R² + I0 = {4m0} kg · R² + {I0} kg·m², exact</source>
        <translation>I teorico = 4·m0·R² + I0 = {4m0} kg · R² + {I0} kg·m², esatto</translation>
    </message>
    <message>
        <source>difference (%)</source>
        <translation>scarto (%)</translation>
    </message>
    <message>
        <source>(I − I theory) / I theory · 100, ± u(I) / I theory · 100</source>
        <translation>(I − I teorico) / I teorico · 100, ± u(I) / I teorico · 100</translation>
    </message>
    <message>
        <source>(I − I theory) / u(I): I agrees with theory within 2 u and differs beyond</source>
        <translation>(I − I teorico) / u(I): I concorda con la teoria entro 2 u e differisce oltre</translation>
    </message>
    <message>
        <source>I vs theory</source>
        <extracomment>The column of whether a run&apos;s or a series&apos; I agrees with theory.</extracomment>
        <translation>I rispetto alla teoria</translation>
    </message>
    <message>
        <source>run</source>
        <translation>prova</translation>
    </message>
    <message>
        <source>The run&apos;s number, in the order of recording</source>
        <translation>Il numero della prova, nell&apos;ordine di registrazione</translation>
    </message>
    <message>
        <source>m (kg)</source>
        <translation>m (kg)</translation>
    </message>
    <message>
        <source>Mass of the cargo on the thread</source>
        <translation>Massa dei pesi appesi al filo</translation>
    </message>
    <message>
        <source>r (m)</source>
        <translation>r (m)</translation>
    </message>
    <message>
        <source>Radius of the pulley step the thread is wound on</source>
        <translation>Raggio della gola della puleggia su cui è avvolto il filo</translation>
    </message>
    <message>
        <source>R (m)</source>
        <translation>R (m)</translation>
    </message>
    <message>
        <source>Distance of the rod weights from the axis</source>
        <translation>Distanza delle masse sulle aste dall&apos;asse</translation>
    </message>
    <message>
        <source>h (m)</source>
        <translation>h (m)</translation>
    </message>
    <message>
        <source>Height of the fall; blank without an accepted height of up to {hmax} cm; ± u(h), half a centimetre</source>
        <translation>Altezza di caduta; vuota se non c&apos;è un&apos;altezza accettata, fino a {hmax} cm; ± u(h), mezzo centimetro</translation>
    </message>
    <message>
        <source>t (s)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>The stopwatch at STOP; ± u(t), the spread of your stopwatch against the light gate (from 3 valid runs with both times; 0.07 s, a typical reaction&apos;s, before)</source>
        <translation>Il cronometro all&apos;ARRESTO; ± u(t), la dispersione del cronometro rispetto alla fotocellula (da 3 prove valide con entrambi i tempi; prima 0,07 s, quella di una reazione tipica)</translation>
    </message>
    <message>
        <source>light gate t (s)</source>
        <translation>t fotocellula (s)</translation>
    </message>
    <message>
        <source>When the falling cargo first reached the height marker; ± u(t) = 10 ms / √12 for the 10 ms steps it counts (it is 5 ms late on average, not subtracted)</source>
        <translation>Quando i pesi in caduta hanno raggiunto per la prima volta l&apos;indicatore d&apos;altezza; ± u(t) = 10 ms / √12 per i passi di 10 ms che la fotocellula conta (in media è in ritardo di 5 ms, che non vengono sottratti)</translation>
    </message>
    <message>
        <source>validity</source>
        <translation>validità</translation>
    </message>
    <message>
        <source>Whether the run counts for the analysis, and if not, why</source>
        <translation>Se la prova vale per l&apos;analisi e, se no, perché</translation>
    </message>
    <message>
        <source>note</source>
        <translation>nota</translation>
    </message>
    <message>
        <source>Your own remark on the run: double-click to edit</source>
        <translation>Un commento personale sulla prova: doppio clic per modificarlo</translation>
    </message>
    <message>
        <source>runs</source>
        <translation>prove</translation>
    </message>
    <message>
        <source>The runs of the series: valid runs with equal m, r, R and h</source>
        <translation>Le prove della serie: prove valide con uguali m, r, R e h</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Number of runs in the series</source>
        <translation>Numero di prove della serie</translation>
    </message>
    <message>
        <source>Height of the fall, ± u(h), half a centimetre: one marker for every repeat</source>
        <translation>Altezza di caduta, ± u(h), mezzo centimetro: un solo indicatore per tutte le ripetizioni</translation>
    </message>
    <message>
        <source>mean t (s)</source>
        <translation>t medio (s)</translation>
    </message>
    <message>
        <source>Mean of the runs&apos; times, from the time source chosen above; ± u(t) = √((s² + u²) / n + u0²), the runs&apos; spread s and what differs from run to run in their own u(t) (your reaction) reduced by the n repeats, and what does not (the light gate&apos;s step, u0)</source>
        <translation>Media dei tempi delle prove, dalla fonte di tempo scelta sopra; ± u(t) = √((s² + u²) / n + u0²): la dispersione s delle prove e ciò che cambia da una prova all&apos;altra nella loro u(t) (la reazione), ridotti dalle n ripetizioni, e ciò che non cambia (il passo della fotocellula, u0)</translation>
    </message>
    <message>
        <source>std. dev. t (s)</source>
        <translation>dev. std. t (s)</translation>
    </message>
    <message>
        <source>Sample standard deviation of the runs&apos; times (n − 1); from 2 runs</source>
        <translation>Deviazione standard campionaria dei tempi delle prove (n − 1); da 2 prove</translation>
    </message>
</context>
<context>
    <name>CUncertaintyText</name>
    <message>
        <source>agrees (%1)</source>
        <extracomment>A measured I against theory, %1 the deviation in standard uncertainties u, as &quot;+1.3 u&quot;.</extracomment>
        <translation>concorda (%1)</translation>
    </message>
    <message>
        <source>differs (%1)</source>
        <translation>differisce (%1)</translation>
    </message>
    <message>
        <source>%1 lies within %2 u (fit %3)</source>
        <extracomment>%1 what theory expects, as &quot;I0 = 0.05 kg·m²&quot;; %2 how many standard uncertainties u; %3 the fit&apos;s deviation from it, as &quot;+1.3 u&quot;.</extracomment>
        <translation>%1 cade entro %2 u (regressione %3)</translation>
    </message>
    <message>
        <source>%1 lies beyond %2 u (fit %3)</source>
        <translation>%1 cade oltre %2 u (regressione %3)</translation>
    </message>
    <message>
        <source>until %1 runs have both times, u(t) of a stopwatch time is %2, the typical spread of a stop by eye.</source>
        <extracomment>%1 how many runs it takes, %2 a time in seconds, as &quot;0.07 s&quot;.</extracomment>
        <translation>finché %1 prove non hanno entrambi i tempi, la u(t) di un tempo del cronometro è %2, la dispersione tipica di un arresto a occhio.</translation>
    </message>
    <message>
        <source>Your stopwatch against the light gate: no valid run has both times yet; %1</source>
        <extracomment>%1 the sentence that begins &quot;until 3 runs have both times&quot;.</extracomment>
        <translation>Il cronometro rispetto alla fotocellula: ancora nessuna prova valida ha entrambi i tempi; %1</translation>
    </message>
    <message>
        <source>Your stopwatch against the light gate: early by %1 s on average over 1 run</source>
        <extracomment>%1 the mean delay in seconds, ± its uncertainty.</extracomment>
        <translation>Il cronometro rispetto alla fotocellula: in anticipo di %1 s in media su 1 prova</translation>
    </message>
    <message numerus="yes">
        <source>Your stopwatch against the light gate: early by %1 s on average over %n runs</source>
        <translation>
            <numerusform>Il cronometro rispetto alla fotocellula: in anticipo di %1 s in media su %n prova</numerusform>
            <numerusform>Il cronometro rispetto alla fotocellula: in anticipo di %1 s in media su %n prove</numerusform>
        </translation>
    </message>
    <message>
        <source>Your stopwatch against the light gate: late by %1 s on average over 1 run</source>
        <extracomment>%1 the mean delay in seconds, ± its uncertainty.</extracomment>
        <translation>Il cronometro rispetto alla fotocellula: in ritardo di %1 s in media su 1 prova</translation>
    </message>
    <message numerus="yes">
        <source>Your stopwatch against the light gate: late by %1 s on average over %n runs</source>
        <translation>
            <numerusform>Il cronometro rispetto alla fotocellula: in ritardo di %1 s in media su %n prova</numerusform>
            <numerusform>Il cronometro rispetto alla fotocellula: in ritardo di %1 s in media su %n prove</numerusform>
        </translation>
    </message>
    <message>
        <source>, standard deviation %1</source>
        <extracomment>Continues the sentence &quot;Your stopwatch against the light gate: late by ... s&quot;.</extracomment>
        <translation>, deviazione standard %1</translation>
    </message>
    <message>
        <source>; so u(t) of a stopwatch time is %1.</source>
        <extracomment>Ends the sentence &quot;Your stopwatch against the light gate: late by ... s&quot;.</extracomment>
        <translation>; quindi la u(t) di un tempo del cronometro è %1.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>No help is installed for %1.</source>
        <extracomment>%1 the program&apos;s name.</extracomment>
        <translation>Nessuna guida è installata per %1.</translation>
    </message>
</context>
<context>
    <name>CWnd</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>RowReason</name>
    <message>
        <source>no cargo</source>
        <extracomment>Why a run does not count: no cargo hung on the thread at STOP.</extracomment>
        <translation>nessun peso</translation>
    </message>
    <message>
        <source>cargo changed during the run</source>
        <translation>pesi cambiati durante la prova</translation>
    </message>
    <message>
        <source>restarted during the run</source>
        <extracomment>&quot;New experiment&quot; was pressed during the run.</extracomment>
        <translation>riavviata durante la prova</translation>
    </message>
    <message>
        <source>continued run</source>
        <extracomment>The run started without a reset, where an earlier run had left the cargo.</extracomment>
        <translation>prova proseguita</translation>
    </message>
    <message>
        <source>not reached</source>
        <extracomment>STOP came before the cargo reached the height marker.</extracomment>
        <translation>non raggiunto</translation>
    </message>
</context>
</TS>
