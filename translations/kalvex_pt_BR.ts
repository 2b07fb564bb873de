<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AfxMessageBox</name>
    <message>
        <source>Non correct radius value</source>
        <translation>Valor de raio incorreto</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Kalvex Version 1.0</source>
        <translation>Kalvex versão 1.0</translation>
    </message>
    <message>
        <source>Rotational dynamics lab</source>
        <extracomment>What the program is, under its name and version.</extracomment>
        <translation>Laboratório de dinâmica de rotação</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Kalvex</source>
        <extracomment>The About box&apos;s title.</extracomment>
        <translation>Sobre o Kalvex</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Digite um número.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Digite um número entre %1 e %2.</translation>
    </message>
</context>
<context>
    <name>CJournalEdits</name>
    <message>
        <source>Delete run %1</source>
        <translation>Excluir a medição %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n runs</source>
        <translation>
            <numerusform>Excluir %n medição</numerusform>
            <numerusform>Excluir %n medições</numerusform>
        </translation>
    </message>
    <message>
        <source>Note on run %1</source>
        <translation>Observação na medição %1</translation>
    </message>
    <message>
        <source>Leave out run %1</source>
        <translation>Desconsiderar a medição %1</translation>
    </message>
    <message>
        <source>Take back run %1</source>
        <translation>Reconsiderar a medição %1</translation>
    </message>
    <message>
        <source>New journal</source>
        <translation>Novo caderno</translation>
    </message>
    <message>
        <source>Open %1</source>
        <extracomment>A step that Undo takes back: the journal&apos;s file %1 opened.</extracomment>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <source>Student&apos;s name</source>
        <translation>Nome do aluno</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Turma</translation>
    </message>
</context>
<context>
    <name>CJournalExports</name>
    <message>
        <source>Save &amp;report as PDF...</source>
        <translation>Salvar relatório como &amp;PDF...</translation>
    </message>
    <message>
        <source>Save the lab report: the set-ups, the tables of runs and series, the plots with their fits and the formulas, as a PDF document</source>
        <translation>Salvar o relatório de laboratório como documento PDF: as montagens, as tabelas de medições e de séries, os gráficos com seus ajustes e as fórmulas</translation>
    </message>
    <message>
        <source>Save &amp;plot as...</source>
        <translation>Salvar gráf&amp;ico como...</translation>
    </message>
    <message>
        <source>Save the plot shown as a PNG image of %1 x %2 pixels or as an SVG drawing</source>
        <translation>Salvar o gráfico mostrado como imagem PNG de %1 x %2 pixels ou como desenho SVG</translation>
    </message>
    <message>
        <source>Copy plo&amp;t</source>
        <translation>Copiar &amp;gráfico</translation>
    </message>
    <message>
        <source>Copy the plot shown as an image</source>
        <translation>Copiar o gráfico mostrado como imagem</translation>
    </message>
    <message>
        <source>Save the lab report as PDF</source>
        <translation>Salvar o relatório de laboratório como PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Lab report</source>
        <translation>Relatório de laboratório</translation>
    </message>
    <message>
        <source>Writing the lab report to %1...</source>
        <translation>Gravando o relatório de laboratório em %1...</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>O relatório</translation>
    </message>
    <message>
        <source>Save the plot</source>
        <translation>Salvar o gráfico</translation>
    </message>
    <message>
        <source>PNG images (*.png);;SVG drawings (*.svg)</source>
        <translation>Imagens PNG (*.png);;Desenhos SVG (*.svg)</translation>
    </message>
    <message>
        <source>The plot</source>
        <translation>O gráfico</translation>
    </message>
    <message>
        <source>%1 could not be written to %2:
%3</source>
        <translation>%1 não pôde ser gravado em %2:
%3</translation>
    </message>
</context>
<context>
    <name>CJournalFileBar</name>
    <message>
        <source>Lab journals (*.kalvex.csv);;CSV files (*.csv);;All files (*)</source>
        <extracomment>File dialog&apos;s filters: the patterns in parentheses stay as they are.</extracomment>
        <translation>Cadernos de laboratório (*.kalvex.csv);;Arquivos CSV (*.csv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>&amp;New journal</source>
        <translation>&amp;Novo caderno</translation>
    </message>
    <message>
        <source>Start an empty journal, kept in the data folder; the file this one is on stays as it is (Ctrl+N)</source>
        <translation>Começar um caderno vazio, guardado na pasta de dados; o arquivo em que este está fica como está (Ctrl+N)</translation>
    </message>
    <message>
        <source>&amp;Open journal...</source>
        <translation>&amp;Abrir caderno...</translation>
    </message>
    <message>
        <source>Work on a journal&apos;s file from now on, in place of this journal (Ctrl+O)</source>
        <translation>Trabalhar de agora em diante no arquivo de um caderno, em lugar deste caderno (Ctrl+O)</translation>
    </message>
    <message>
        <source>Recent &amp;journals</source>
        <translation>Cadernos recen&amp;tes</translation>
    </message>
    <message>
        <source>The journals you opened or saved last</source>
        <translation>Os últimos cadernos que você abriu ou salvou</translation>
    </message>
    <message>
        <source>Sa&amp;ve journal as...</source>
        <translation>Sal&amp;var caderno como...</translation>
    </message>
    <message>
        <source>Save the journal in a file of your own and work on that file from now on: every change is saved there (Ctrl+S)</source>
        <translation>Salvar o caderno em um arquivo seu e trabalhar nesse arquivo de agora em diante: cada alteração é salva nele (Ctrl+S)</translation>
    </message>
    <message>
        <source>The kept journal could not be read (%1); it was set aside unchanged as %2.</source>
        <translation>Não foi possível ler o caderno guardado (%1); ele foi posto de lado, sem alterações, como %2.</translation>
    </message>
    <message>
        <source>The kept journal %1 could not be read (%2); it was left as it is.</source>
        <translation>Não foi possível ler o caderno guardado %1 (%2); ele foi deixado como está.</translation>
    </message>
    <message>
        <source>The journal %1 could not be read (%2); it was left as it is, and the kept journal came back instead.</source>
        <translation>Não foi possível ler o caderno %1 (%2); ele foi deixado como está, e o caderno guardado voltou em seu lugar.</translation>
    </message>
    <message>
        <source>The runs that the kept journal held, in no file of yours, were set aside unchanged as %1.</source>
        <translation>As medições que o caderno guardado continha, sem estarem em nenhum arquivo seu, foram postas de lado, sem alterações, como %1.</translation>
    </message>
    <message>
        <source>This journal is read from %1, not kept there: %2. Its changes and new runs are in memory only; save them with Save journal as... before closing.</source>
        <translation>Este caderno é lido de %1, mas não é guardado lá: %2. Suas alterações e novas medições estão só na memória; salve-as com “Salvar caderno como...” antes de fechar.</translation>
    </message>
    <message>
        <source>This journal is not kept: %1. Its runs are in memory only; save them with Save journal as... before closing.</source>
        <translation>Este caderno não é guardado: %1. Suas medições estão só na memória; salve-as com “Salvar caderno como...” antes de fechar.</translation>
    </message>
    <message>
        <source>The journal could not be kept in %1: %2. Its runs are safe in memory while the program runs, and each change tries again; Save journal as... writes them elsewhere.</source>
        <translation>Não foi possível guardar o caderno em %1: %2. Suas medições estão seguras na memória enquanto o programa estiver aberto, e cada alteração tenta de novo; “Salvar caderno como...” as grava em outro lugar.</translation>
    </message>
    <message>
        <source>1 run came back from %1 as saved on %2 at %3.</source>
        <extracomment>%1 the file, %2 the day, %3 the time of day.</extracomment>
        <translation>1 medição voltou de %1, como foi salva em %2 às %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs came back from %1 as saved on %2 at %3.</source>
        <translation>
            <numerusform>%n medição voltou de %1, como foi salva em %2 às %3.</numerusform>
            <numerusform>%n medições voltaram de %1, como foram salvas em %2 às %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run came back from the journal as kept on %1 at %2.</source>
        <extracomment>The journal kept in the program&apos;s data folder; %1 the day, %2 the time of day.</extracomment>
        <translation>1 medição voltou do caderno, como estava guardado em %1 às %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs came back from the journal as kept on %1 at %2.</source>
        <translation>
            <numerusform>%n medição voltou do caderno, como estava guardado em %1 às %2.</numerusform>
            <numerusform>%n medições voltaram do caderno, como estava guardado em %1 às %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run came back.</source>
        <translation>1 medição voltou.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs came back.</source>
        <translation>
            <numerusform>%n medição voltou.</numerusform>
            <numerusform>%n medições voltaram.</numerusform>
        </translation>
    </message>
    <message>
        <source>Start a new, empty journal? The 1 run of this one is in no file of yours: the kept journal in the data folder is emptied (Undo brings it back while the laboratory runs).</source>
        <translation>Começar um caderno novo e vazio? A única medição deste não está em nenhum arquivo seu: o caderno guardado na pasta de dados é esvaziado (Desfazer a traz de volta enquanto o laboratório estiver aberto).</translation>
    </message>
    <message numerus="yes">
        <source>Start a new, empty journal? The %n runs of this one are in no file of yours: the kept journal in the data folder is emptied (Undo brings them back while the laboratory runs).</source>
        <translation>
            <numerusform>Começar um caderno novo e vazio? A %n medição deste não está em nenhum arquivo seu: o caderno guardado na pasta de dados é esvaziado (Desfazer a traz de volta enquanto o laboratório estiver aberto).</numerusform>
            <numerusform>Começar um caderno novo e vazio? As %n medições deste não estão em nenhum arquivo seu: o caderno guardado na pasta de dados é esvaziado (Desfazer as traz de volta enquanto o laboratório estiver aberto).</numerusform>
        </translation>
    </message>
    <message>
        <source>Open a lab journal</source>
        <translation>Abrir um caderno de laboratório</translation>
    </message>
    <message>
        <source>The journal could not be opened from %1:
%2

Nothing was loaded; the journal is as it was.</source>
        <translation>Não foi possível abrir o caderno de %1:
%2

Nada foi carregado; o caderno está como estava.</translation>
    </message>
    <message>
        <source>No journal opened or saved yet</source>
        <translation>Nenhum caderno aberto ou salvo ainda</translation>
    </message>
    <message>
        <source>Save the journal as</source>
        <translation>Salvar o caderno como</translation>
    </message>
    <message>
        <source>The journal could not be saved as %1:
%2</source>
        <translation>Não foi possível salvar o caderno como %1:
%2</translation>
    </message>
    <message>
        <source>Save the 1 run to a file before the laboratory closes?</source>
        <translation>Salvar a medição em um arquivo antes de o laboratório fechar?</translation>
    </message>
    <message numerus="yes">
        <source>Save the %n runs to a file before the laboratory closes?</source>
        <translation>
            <numerusform>Salvar a %n medição em um arquivo antes de o laboratório fechar?</numerusform>
            <numerusform>Salvar as %n medições em um arquivo antes de o laboratório fechar?</numerusform>
        </translation>
    </message>
    <message>
        <source>They could not be kept in the data folder: %1. Discard loses them.</source>
        <translation>Não foi possível guardá-las na pasta de dados: %1. Com “Descartar”, elas se perdem.</translation>
    </message>
</context>
<context>
    <name>CJournalFileDialog</name>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Arquivo não encontrado.
Verifique se o nome do arquivo está correto.</translation>
    </message>
    <message>
        <source>%1
The folder %2 does not exist.
Please choose a folder that does.</source>
        <translation>%1
A pasta %2 não existe.
Escolha uma pasta que exista.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
</context>
<context>
    <name>CJournalLink</name>
    <message>
        <source>Lab &amp;journal...</source>
        <extracomment>The laboratory&apos;s window menu entry that shows the lab journal&apos;s window; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Caderno de laboratório...</translation>
    </message>
</context>
<context>
    <name>CJournalPrompts</name>
    <message>
        <source>Lab journal</source>
        <translation>Caderno de laboratório</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Salvar...</translation>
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
        <translation>não guardado</translation>
    </message>
    <message>
        <source>kept journal</source>
        <translation>caderno guardado</translation>
    </message>
    <message>
        <source>Lab journal - %1</source>
        <extracomment>The window&apos;s title; %1 the journal&apos;s file name.</extracomment>
        <translation>Caderno de laboratório - %1</translation>
    </message>
    <message>
        <source>Analyse the time shown when STOP was pressed</source>
        <translation>Analisar o tempo mostrado quando PARAR foi pressionado</translation>
    </message>
    <message>
        <source>Light &amp;gate</source>
        <translation>Sensor &amp;fotoelétrico</translation>
    </message>
    <message>
        <source>Analyse the time at which the cargo first reached the height marker</source>
        <translation>Analisar o instante em que as massas chegaram pela primeira vez ao marcador de altura</translation>
    </message>
    <message>
        <source>Time for the analysis:</source>
        <translation>Tempo para a análise:</translation>
    </message>
    <message>
        <source>The note was not kept: with it the journal&apos;s notes would hold more than the %1 characters that they can hold in all.</source>
        <translation>A observação não foi guardada: com ela, as observações do caderno passariam dos %1 caracteres que elas podem ter ao todo.</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Medições</translation>
    </message>
    <message>
        <source>Series of repeats</source>
        <translation>Séries de repetições</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>E&amp;xportar CSV...</translation>
    </message>
    <message>
        <source>Save the table of runs as a CSV file</source>
        <translation>Salvar a tabela de medições como arquivo CSV</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the table of runs as tab-separated text (Ctrl+C)</source>
        <translation>Copiar a tabela de medições como texto separado por tabulações (Ctrl+C)</translation>
    </message>
    <message>
        <source>About and l&amp;icence</source>
        <translation>Sobre e &amp;licença</translation>
    </message>
    <message>
        <source>The program&apos;s version and licence, in the handbook</source>
        <translation>A versão e a licença do programa, no manual</translation>
    </message>
    <message>
        <source>&amp;Delete selected rows</source>
        <translation>&amp;Excluir linhas selecionadas</translation>
    </message>
    <message>
        <source>Remove the selected runs from the journal (Delete)</source>
        <translation>Remover do caderno as medições selecionadas (Delete)</translation>
    </message>
    <message>
        <source>&amp;Leave out...</source>
        <translation>De&amp;sconsiderar...</translation>
    </message>
    <message>
        <source>Leave the selected runs out of the analysis, for a reason you give</source>
        <translation>Deixar as medições selecionadas fora da análise, por um motivo que você informa</translation>
    </message>
    <message>
        <source>Ta&amp;ke back</source>
        <translation>&amp;Reconsiderar</translation>
    </message>
    <message>
        <source>Let the selected runs count again: those you left out, and those stopped before the cargo reached the marker</source>
        <translation>Fazer as medições selecionadas valerem de novo: as que você desconsiderou e as paradas antes de as massas chegarem ao marcador</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Take back the last change (Ctrl+Z)</source>
        <translation>Desfazer a última alteração (Ctrl+Z)</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>Refa&amp;zer</translation>
    </message>
    <message>
        <source>Make the change taken back again (Ctrl+Shift+Z)</source>
        <translation>Refazer a alteração desfeita (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>No runs yet: each STOP in the laboratory adds one.</source>
        <translation>Nenhuma medição ainda: cada PARAR no laboratório acrescenta uma.</translation>
    </message>
    <message>
        <source>No runs yet</source>
        <translation>Nenhuma medição ainda</translation>
    </message>
    <message>
        <source>1 run, %1 valid</source>
        <translation>1 medição (válidas: %1)</translation>
    </message>
    <message numerus="yes">
        <source>%n runs, %1 valid</source>
        <extracomment>The runs of the journal and how many of them count.</extracomment>
        <translation>
            <numerusform>%n medição (válidas: %1)</numerusform>
            <numerusform>%n medições (válidas: %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The window&apos;s status line: how many runs, then where their changes are saved.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>in memory only, not kept</source>
        <translation>só na memória, não guardado</translation>
    </message>
    <message>
        <source>the last change is not saved (see above)</source>
        <translation>a última alteração não foi salva (veja acima)</translation>
    </message>
    <message>
        <source>every change is saved in %1</source>
        <translation>cada alteração é salva em %1</translation>
    </message>
    <message>
        <source>changed since the last export</source>
        <translation>alterado desde a última exportação</translation>
    </message>
    <message>
        <source>exported</source>
        <translation>exportado</translation>
    </message>
    <message>
        <source>kept in the data folder, in no file of yours</source>
        <translation>guardado na pasta de dados, em nenhum arquivo seu</translation>
    </message>
    <message>
        <source>kept in the data folder</source>
        <translation>guardado na pasta de dados</translation>
    </message>
    <message>
        <source>Undo %1 (Ctrl+Z)</source>
        <extracomment>%1 the step to be undone, as &quot;Delete run 3&quot;.</extracomment>
        <translation>Desfazer: %1 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo %1 (Ctrl+Shift+Z)</source>
        <translation>Refazer: %1 (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>CSV, decimal point (*.csv)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is.</extracomment>
        <translation>CSV, ponto decimal (*.csv)</translation>
    </message>
    <message>
        <source>CSV for decimal-comma spreadsheets, semicolons (*.csv)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is.</extracomment>
        <translation>CSV para planilhas com vírgula decimal, ponto e vírgula (*.csv)</translation>
    </message>
    <message>
        <source>Export the journal as CSV</source>
        <translation>Exportar o caderno como CSV</translation>
    </message>
    <message>
        <source>The journal could not be written to %1:
%2</source>
        <translation>Não foi possível gravar o caderno em %1:
%2</translation>
    </message>
    <message>
        <source>Why is run %1 left out of the analysis?</source>
        <translation>Por que a medição %1 fica fora da análise?</translation>
    </message>
    <message numerus="yes">
        <source>Why are these %n runs left out of the analysis?</source>
        <translation>
            <numerusform>Por que esta medição (%n) fica fora da análise?</numerusform>
            <numerusform>Por que estas %n medições ficam fora da análise?</numerusform>
        </translation>
    </message>
    <message>
        <source>The reason was not kept: with it the journal&apos;s notes and reasons would hold more than the %1 characters that they can hold in all.</source>
        <translation>O motivo não foi guardado: com ele, as observações e os motivos do caderno passariam dos %1 caracteres que eles podem ter ao todo.</translation>
    </message>
    <message>
        <source>Stop&amp;watch</source>
        <translation>Cr&amp;onômetro</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Closes the laboratory, as the close box does.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Opens the handbook; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>A&amp;juda</translation>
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
        <translation>tempo, s</translation>
    </message>
    <message>
        <source>Set the R value using the slider</source>
        <extracomment>Above the slider that sets R, the distance of the four rod weights from the axis.</extracomment>
        <translation>Ajuste R no controle deslizante</translation>
    </message>
    <message>
        <source>R, m</source>
        <extracomment>Above the field of R in metres, the distance of the rod weights from the axis.</extracomment>
        <translation>R, m</translation>
    </message>
    <message>
        <source>Set of cargoes</source>
        <extracomment>Title of the group of the five slotted weights that hang on the thread.</extracomment>
        <translation>Jogo de massas</translation>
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
        <translation>Massa total suspensa, kg</translation>
    </message>
    <message>
        <source>The choice of the pulley</source>
        <extracomment>Title of the group of the two steps of the pulley that the thread is wound on.</extracomment>
        <translation>Escolha da polia</translation>
    </message>
    <message>
        <source>Small pulley</source>
        <extracomment>The pulley&apos;s small step, radius 0.02 m.</extracomment>
        <translation>Pequena</translation>
    </message>
    <message>
        <source>Big pulley</source>
        <extracomment>The pulley&apos;s big step, radius 0.04 m.</extracomment>
        <translation>Grande</translation>
    </message>
    <message>
        <source>New experiment</source>
        <extracomment>Puts the cross, the pulley and the cargo back to the start of a fall.</extracomment>
        <translation>Novo experimento</translation>
    </message>
    <message>
        <source>Kalvex pendulum</source>
        <extracomment>The laboratory&apos;s title: the program&apos;s name, as the desktop&apos;s menu shows it.</extracomment>
        <translation>Pêndulo Kalvex</translation>
    </message>
    <message>
        <source>&amp;About Kalvex...</source>
        <extracomment>The window menu&apos;s entry that opens the About box; &amp; marks the letter that chooses it.</extracomment>
        <translation>&amp;Sobre o Kalvex...</translation>
    </message>
    <message>
        <source>Picture of the apparatus</source>
        <extracomment>What a screen reader calls the laboratory&apos;s picture of the cross, the pulley and the cargo.</extracomment>
        <translation>Imagem do aparelho</translation>
    </message>
    <message>
        <source>Right click or Shift+F10: the window menu, with the lab journal (Ctrl+J)</source>
        <extracomment>The tool tip of the picture; the keys named as the language&apos;s keyboards name them.</extracomment>
        <translation>Clique com o botão direito ou Shift+F10: o menu da janela, com o caderno de laboratório (Ctrl+J)</translation>
    </message>
</context>
<context>
    <name>CLabReport</name>
    <message>
        <source>the stopwatch&apos;s times, read at STOP (t)</source>
        <translation>os tempos do cronômetro, lidos ao PARAR (t)</translation>
    </message>
    <message>
        <source>the light gate&apos;s times, when the cargo first reached the height marker (light gate t)</source>
        <translation>os tempos do sensor fotoelétrico, quando as massas chegaram pela primeira vez ao marcador de altura (t do sensor)</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 medição</translation>
    </message>
    <message>
        <source>Lab report: the moment of inertia of a cross pendulum</source>
        <translation>Relatório de laboratório: o momento de inércia de um pêndulo em cruz</translation>
    </message>
    <message>
        <source>Kalvex pendulum, made on %1 at %2.</source>
        <extracomment>%1 the day, %2 the time of day the report was made.</extracomment>
        <translation>Pêndulo Kalvex, gerado em %1 às %2.</translation>
    </message>
    <message>
        <source>%1, %2 valid, in %3. The analysis takes %4.</source>
        <extracomment>%1 the runs, as &quot;12 runs&quot;; %2 how many of them count; %3 the series, as &quot;3 series&quot;; %4 the times that the analysis takes.</extracomment>
        <translation>%1 (válidas: %2), em %3. A análise usa %4.</translation>
    </message>
    <message>
        <source>The apparatus: g = %1 m/s², the four rod weights together 4·m0 = %2 kg, the cross without them I0 = %3 kg·m².</source>
        <translation>O aparelho: g = %1 m/s², as quatro massas das hastes juntas 4·m0 = %2 kg, a cruz sem elas I0 = %3 kg·m².</translation>
    </message>
    <message>
        <source>the spread of the stopwatch against the light gate over %1</source>
        <translation>a dispersão do cronômetro em relação ao sensor fotoelétrico em %1</translation>
    </message>
    <message>
        <source>the typical spread of a stop by eye, until %1 runs have both times</source>
        <translation>a dispersão típica de uma parada a olho, até que %1 medições tenham os dois tempos</translation>
    </message>
    <message>
        <source>Every measured number is given ± its standard uncertainty u, and the values derived from it by first-order propagation (section 6). u(h) = %1 m: the marker is set by whole centimetres. u(t) = %2 s for a stopwatch time, %3. u(t) = %4 s for a light gate time: the model&apos;s 10 ms step / √12; the gate is late by %5 s on average, which is stated here and not subtracted. m, r, R, g, 4·m0 and I0 are exact. A value &quot;agrees&quot; with theory within %6 u of it and &quot;differs&quot; beyond.</source>
        <translation>Cada número medido é dado ± sua incerteza padrão u, assim como os valores derivados dele, por propagação de primeira ordem (seção 6). u(h) = %1 m: o marcador é posicionado em centímetros inteiros. u(t) = %2 s para um tempo de cronômetro, %3. u(t) = %4 s para um tempo do sensor fotoelétrico: o passo de 10 ms do modelo / √12; o sensor atrasa em média %5 s, o que é informado aqui e não subtraído. m, r, R, g, 4·m0 e I0 são exatos. Um valor “concorda” com a teoria dentro de %6 u dela e “difere” além disso.</translation>
    </message>
    <message>
        <source>1. The set-up of each series</source>
        <translation>1. A montagem de cada série</translation>
    </message>
    <message>
        <source>No series: no run counts for the analysis.</source>
        <translation>Nenhuma série: nenhuma medição vale para a análise.</translation>
    </message>
    <message>
        <source>A series holds the valid runs with equal cargo mass m, pulley radius r, distance R of the rod weights and height h.</source>
        <translation>Uma série reúne as medições válidas com a mesma massa suspensa m, o mesmo raio da polia r, a mesma distância R das massas das hastes e a mesma altura h.</translation>
    </message>
    <message>
        <source>series</source>
        <translation>série</translation>
    </message>
    <message>
        <source>2. The runs</source>
        <translation>2. As medições</translation>
    </message>
    <message>
        <source>Every run that STOP ended, in the order of recording. A run counts when it started at rest at the 0 mark and nothing was changed on the way; the others are grey, with the reason, and left out of the series and the plots.</source>
        <translation>Cada medição que PARAR encerrou, na ordem de registro. Uma medição vale quando começou do repouso na marca 0 e nada foi alterado durante a queda; as outras aparecem em cinza, com o motivo, e ficam fora das séries e dos gráficos.</translation>
    </message>
    <message>
        <source>Each run&apos;s readings have the same standard uncertainties: u(h) = %1 m, u(t) = %2 s for the stopwatch and %3 s for the light gate.</source>
        <translation>As leituras de cada medição têm as mesmas incertezas padrão: u(h) = %1 m, u(t) = %2 s para o cronômetro e %3 s para o sensor fotoelétrico.</translation>
    </message>
    <message>
        <source>The values derived from each run</source>
        <translation>Os valores derivados de cada medição</translation>
    </message>
    <message>
        <source>The journal holds %1 runs: these tables list the last %2, runs %3 to %4, and leave out the first %5. The journal&apos;s CSV file (&quot;Export CSV...&quot;) holds every run, and the series and the plots below take every valid run.</source>
        <translation>O caderno tem %1 medições: estas tabelas listam as últimas %2, as medições %3 a %4, e deixam de fora as primeiras %5. O arquivo CSV do caderno (“Exportar CSV...”) contém todas as medições, e as séries e os gráficos abaixo usam todas as medições válidas.</translation>
    </message>
    <message>
        <source>A note of more than %1 characters shows its first ones and its length; the journal and its CSV file keep it whole.</source>
        <translation>Uma observação de mais de %1 caracteres mostra os primeiros e o seu comprimento; o caderno e o arquivo CSV dele a guardam inteira.</translation>
    </message>
    <message>
        <source>The journal&apos;s runs form %1 series: these tables list the first %2 and leave out %3, which the journal window&apos;s table of series of repeats lists; the plots take every series.</source>
        <translation>As medições do caderno formam %1 séries: estas tabelas listam as primeiras %2 e deixam de fora %3, que a tabela de séries de repetições da janela do caderno lista; os gráficos usam todas as séries.</translation>
    </message>
    <message>
        <source>3. The series: means and deviations</source>
        <translation>3. As séries: médias e desvios</translation>
    </message>
    <message>
        <source>No series.</source>
        <translation>Nenhuma série.</translation>
    </message>
    <message>
        <source>The mean time of each series ± its standard uncertainty and the sample standard deviation of its times, and the values derived from the mean time ± theirs.</source>
        <translation>O tempo médio de cada série ± sua incerteza padrão e o desvio padrão amostral dos seus tempos, e os valores derivados do tempo médio ± as incertezas deles.</translation>
    </message>
    <message>
        <source>The values derived from each series&apos; mean time</source>
        <translation>Os valores derivados do tempo médio de cada série</translation>
    </message>
    <message>
        <source>4. The stopwatch against the light gate</source>
        <translation>4. O cronômetro comparado ao sensor fotoelétrico</translation>
    </message>
    <message>
        <source>The delay of each run is its stopwatch time less its light gate time. Its spread is the u(t) of each stopwatch time, which a series&apos; mean reduces. Its mean is a bias that no repeat removes: a late stop makes t long, a small and I large, by about 2 × delay / t.</source>
        <translation>O atraso de cada medição é o seu tempo de cronômetro menos o seu tempo do sensor fotoelétrico. A dispersão do atraso é a u(t) de cada tempo de cronômetro, que a média de uma série reduz. A média do atraso é um erro sistemático que nenhuma repetição elimina: uma parada atrasada deixa t longo, a pequena e I grande, em cerca de 2 × atraso / t.</translation>
    </message>
    <message>
        <source>This analysis takes the light gate&apos;s times, which the delay does not touch.</source>
        <translation>Esta análise usa os tempos do sensor fotoelétrico, que o atraso não afeta.</translation>
    </message>
    <message>
        <source>Here it moves I by %1 % for the series of the shortest mean time (%2 s) and by %3 % for that of the longest (%4 s), were the analysis the stopwatch&apos;s: the short falls most, which lifts the intercept of I against R².</source>
        <translation>Se a análise usasse o cronômetro, ele deslocaria aqui I em %1 % na série de menor tempo médio (%2 s) e em %3 % na de maior (%4 s): as quedas curtas são as mais afetadas, o que eleva o coeficiente linear de I em função de R².</translation>
    </message>
    <message>
        <source>5. The plots</source>
        <translation>5. Os gráficos</translation>
    </message>
    <message>
        <source>Each point is a series, with error bars of ± its standard uncertainty (a bar smaller than the point hides behind it; on ε against M one slanted bar, as both come from one a). The points of series that share the settings a plot holds fixed form a line, and the weighted least-squares line through them, each point weighed by 1 / u², is drawn from 0 to the last point. Under each plot: the slope and the intercept ± their standard uncertainties, whether the theory lies within 2 u of them, and χ² per degree of freedom.</source>
        <translation>Cada ponto é uma série, com barras de erro de ± sua incerteza padrão (uma barra menor que o ponto fica escondida atrás dele; em ε em função de M, uma única barra inclinada, pois os dois vêm de uma mesma a). Os pontos das séries que têm em comum as configurações que um gráfico mantém fixas formam uma linha, e a reta de mínimos quadrados ponderados que passa por eles, cada ponto com peso 1 / u², é traçada de 0 até o último ponto. Abaixo de cada gráfico: o coeficiente angular e o coeficiente linear ± suas incertezas padrão, se a teoria fica dentro de 2 u deles, e χ² por grau de liberdade.</translation>
    </message>
    <message>
        <source>6. The formulas</source>
        <translation>6. As fórmulas</translation>
    </message>
    <message>
        <source>&lt;b&gt;mean t&lt;/b&gt; of a series of n runs: (t1 + … + tn) / n; its &lt;b&gt;std. dev. t&lt;/b&gt;: s = √(Σ (ti − mean t)² / (n − 1)), from 2 runs; its &lt;b&gt;u(mean t)&lt;/b&gt;: √((s² + u(t)²) / n) for the stopwatch, whose u(t) differs from run to run, and √(s² / n + u(t)²) for the light gate, whose step every repeat has alike. A series&apos; derived values come from its mean time.</source>
        <extracomment>Rich text: keep the tags &lt;b&gt; and &lt;/b&gt; around the quantities&apos; names.</extracomment>
        <translation>&lt;b&gt;t médio&lt;/b&gt; de uma série de n medições: (t1 + … + tn) / n; seu &lt;b&gt;desvio padrão t&lt;/b&gt;: s = √(Σ (ti − t médio)² / (n − 1)), a partir de 2 medições; sua &lt;b&gt;u(t médio)&lt;/b&gt;: √((s² + u(t)²) / n) para o cronômetro, cuja u(t) varia de uma medição para outra, e √(s² / n + u(t)²) para o sensor fotoelétrico, cujo passo é o mesmo em todas as repetições. Os valores derivados de uma série vêm do seu tempo médio.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fitted line&lt;/b&gt; y = slope · x + intercept through n points, each weighed by w = 1 / u², u² = u(y)² + slope² · u(x)² − 2 · slope · ρ · u(x) · u(y) (ρ = −1 for ε and M, which come from one a; 0 otherwise), the slope found by iterating: with the weighted means x̄ and ȳ, slope = Σ w (x − x̄)(y − ȳ) / Σ w (x − x̄)², intercept = ȳ − slope · x̄; u(slope) = 1 / √(Σ w (x − x̄)²), u(intercept) = √(1 / Σ w + x̄² / Σ w (x − x̄)²); χ²/ν = Σ w (y − intercept − slope · x)² / (n − 2), from 3 points.</source>
        <extracomment>Rich text: keep the tags &lt;b&gt; and &lt;/b&gt;.</extracomment>
        <translation>&lt;b&gt;Reta ajustada&lt;/b&gt; y = A · x + B, com A o coeficiente angular e B o coeficiente linear, por n pontos, cada um com peso w = 1 / u², u² = u(y)² + A² · u(x)² − 2 · A · ρ · u(x) · u(y) (ρ = −1 para ε e M, que vêm de uma mesma a; 0 nos demais casos), A encontrado por iteração: com as médias ponderadas x̄ e ȳ, A = Σ w (x − x̄)(y − ȳ) / Σ w (x − x̄)², B = ȳ − A · x̄; u(A) = 1 / √(Σ w (x − x̄)²), u(B) = √(1 / Σ w + x̄² / Σ w (x − x̄)²); χ²/ν = Σ w (y − B − A · x)² / (n − 2), a partir de 3 pontos.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Against theory&lt;/b&gt;: (value − theory) / u, where u is the value&apos;s standard uncertainty: it agrees within 2 u and differs beyond.</source>
        <extracomment>Rich text: keep the tags &lt;b&gt; and &lt;/b&gt;.</extracomment>
        <translation>&lt;b&gt;Comparação com a teoria&lt;/b&gt;: (valor − teoria) / u, em que u é a incerteza padrão do valor: ele concorda dentro de 2 u e difere além disso.</translation>
    </message>
    <message>
        <source>Lab report, %1</source>
        <translation>Relatório de laboratório, %1</translation>
    </message>
    <message>
        <source>Student:</source>
        <translation>Aluno:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Turma:</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n medição</numerusform>
            <numerusform>%n medições</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n series</source>
        <translation>
            <numerusform>%n série</numerusform>
            <numerusform>%n séries</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CNoteEditorDelegate</name>
    <message>
        <source>A note holds at most %1 characters</source>
        <translation>Uma observação tem no máximo %1 caracteres</translation>
    </message>
</context>
<context>
    <name>CPlotChart</name>
    <message>
        <source>The chart shows %1 of the plot&apos;s %2 lines, those with a fit first.</source>
        <translation>O gráfico mostra %1 das suas %2 linhas, primeiro as que têm ajuste.</translation>
    </message>
    <message>
        <source>A line of more than %1 points shows %1 of them, spread over it; its fit is of them all.</source>
        <translation>Uma linha de mais de %1 pontos mostra %1 deles, distribuídos ao longo dela; o ajuste usa todos.</translation>
    </message>
    <message>
        <source>One point, no line: %1</source>
        <extracomment>%1 the series whose settings make a line of one point.</extracomment>
        <translation>Um ponto, nenhuma linha: %1</translation>
    </message>
    <message>
        <source>Points too close together in %1 for a line: %2</source>
        <extracomment>%1 the plot&apos;s x axis, %2 the lines whose points are too close together in it.</extracomment>
        <translation>Pontos próximos demais em %1 para uma linha: %2</translation>
    </message>
</context>
<context>
    <name>CPlotExport</name>
    <message>
        <source>A plot of the Kalvex pendulum&apos;s lab journal</source>
        <translation>Um gráfico do caderno de laboratório do Pêndulo Kalvex</translation>
    </message>
    <message>
        <source>A plot is saved as a PNG image (.png) or an SVG drawing (.svg): give the name one of these endings.</source>
        <translation>Um gráfico é salvo como imagem PNG (.png) ou desenho SVG (.svg): termine o nome com uma dessas extensões.</translation>
    </message>
</context>
<context>
    <name>CPlotPage</name>
    <message>
        <source>Fitted lines</source>
        <translation>Retas ajustadas</translation>
    </message>
</context>
<context>
    <name>CPlotText</name>
    <message>
        <source>unweighted: a point has no uncertainty</source>
        <extracomment>Follows a fit&apos;s slope and intercept, after &quot;; &quot;.</extracomment>
        <translation>não ponderado: um ponto não tem incerteza</translation>
    </message>
    <message>
        <source>standard errors from 3 points on</source>
        <translation>erros padrão a partir de 3 pontos</translation>
    </message>
    <message>
        <source>χ²/ν from 3 points on</source>
        <extracomment>Follows a fit&apos;s slope and intercept: χ²/ν is chi-squared per degree of freedom.</extracomment>
        <translation>χ²/ν a partir de 3 pontos</translation>
    </message>
    <message>
        <source>slope %1 kg, %2; intercept %3 kg·m², %4</source>
        <extracomment>%1 the slope, %2 how it compares with theory, %3 the intercept, %4 how it compares.</extracomment>
        <translation>coeficiente angular %1 kg, %2; coeficiente linear %3 kg·m², %4</translation>
    </message>
    <message>
        <source>slope 1/I = %1 1/(kg·m²), %2, so I = %3 kg·m²; intercept %4 rad/s²</source>
        <translation>coeficiente angular 1/I = %1 1/(kg·m²), %2, logo I = %3 kg·m²; coeficiente linear %4 rad/s²</translation>
    </message>
    <message>
        <source>1/I theory</source>
        <translation>1/I teórico</translation>
    </message>
    <message>
        <source>slope a/2 = %1 m/s², %2, so a = %3 m/s²; intercept %4 m</source>
        <translation>coeficiente angular a/2 = %1 m/s², %2, logo a = %3 m/s²; coeficiente linear %4 m</translation>
    </message>
    <message>
        <source>a/2 theory</source>
        <translation>a/2 teórico</translation>
    </message>
    <message>
        <source>I against R²</source>
        <extracomment>A plot&apos;s title: I on the y axis, R² on the x axis.</extracomment>
        <translation>I em função de R²</translation>
    </message>
    <message>
        <source>ε against M</source>
        <translation>ε em função de M</translation>
    </message>
    <message>
        <source>h against t²</source>
        <translation>h em função de t²</translation>
    </message>
    <message>
        <source>Too few points for this plot. Each point is a series of valid runs with equal m, r, R and h; a line needs at least two points at different R with the same m, r and h.</source>
        <translation>Poucos pontos para este gráfico. Cada ponto é uma série de medições válidas com os mesmos m, r, R e h; uma linha precisa de pelo menos dois pontos com R diferentes e os mesmos m, r e h.</translation>
    </message>
    <message>
        <source>Too few points for this plot. Each point is a series of valid runs with equal m, r, R and h; a line needs at least two points at different torques (another cargo or pulley) with the same R.</source>
        <translation>Poucos pontos para este gráfico. Cada ponto é uma série de medições válidas com os mesmos m, r, R e h; uma linha precisa de pelo menos dois pontos com torques diferentes (outras massas ou a outra polia) e o mesmo R.</translation>
    </message>
    <message>
        <source>Too few points for this plot. Each point is a series of valid runs with equal m, r, R and h; a line needs at least two points at different heights with the same m, r and R.</source>
        <translation>Poucos pontos para este gráfico. Cada ponto é uma série de medições válidas com os mesmos m, r, R e h; uma linha precisa de pelo menos dois pontos com alturas diferentes e os mesmos m, r e R.</translation>
    </message>
</context>
<context>
    <name>CReactionTimeLabel</name>
    <message>
        <source>Your delay is t − light gate t of each valid run that has both. Its mean is a bias: it makes every stopwatch time long, a small and I large. Its spread is u(t) of one stopwatch time. The handbook (F1) explains both.</source>
        <translation>Seu atraso é t − t do sensor de cada medição válida que tem os dois. A média dele é um erro sistemático: deixa todo tempo de cronômetro longo, a pequena e I grande. A dispersão dele é a u(t) de um tempo de cronômetro. O manual (F1) explica os dois.</translation>
    </message>
</context>
<context>
    <name>CReportPrinter</name>
    <message>
        <source>The report was laid out on no page.</source>
        <translation>O relatório não foi diagramado em nenhuma página.</translation>
    </message>
    <message>
        <source>The PDF writer did not start.</source>
        <translation>O gerador de PDF não iniciou.</translation>
    </message>
    <message>
        <source>The PDF writer did not start page %1.</source>
        <translation>O gerador de PDF não iniciou a página %1.</translation>
    </message>
    <message>
        <source>The PDF writer did not finish the document.</source>
        <translation>O gerador de PDF não concluiu o documento.</translation>
    </message>
</context>
<context>
    <name>CReportText</name>
    <message numerus="yes">
        <source>… (%n characters in all)</source>
        <extracomment>After the first characters of a long note in the lab report.</extracomment>
        <translation>
            <numerusform>… (%n caractere no total)</numerusform>
            <numerusform>… (%n caracteres no total)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… (%n runs)</source>
        <extracomment>After the first numbers of a long list of runs.</extracomment>
        <translation>
            <numerusform>… (%n medição)</numerusform>
            <numerusform>… (%n medições)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRunCells</name>
    <message>
        <source>taken in, not reached</source>
        <extracomment>A run stopped before the cargo reached the height marker, which the student counts.</extracomment>
        <translation>reconsiderada, não alcançado</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>válida</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <extracomment>%1 the student&apos;s own reason for leaving the run out of the analysis.</extracomment>
        <translation>desconsiderada: %1</translation>
    </message>
    <message>
        <source>not reached</source>
        <extracomment>The light gate&apos;s time of a run stopped before the cargo reached the height marker.</extracomment>
        <translation>não alcançado</translation>
    </message>
</context>
<context>
    <name>CSaveFileDialog</name>
    <message>
        <source>The name holds a line break, a tab or another control character, which a file name should not.

Please type the name again.</source>
        <translation>O nome contém uma quebra de linha, uma tabulação ou outro caractere de controle, que um nome de arquivo não deve ter.

Digite o nome de novo.</translation>
    </message>
    <message>
        <source>The name “%1” holds a double quote (&quot;), which the file dialog would take for a list of names and so save under another.

Please choose a name without one.</source>
        <translation>O nome “%1” contém aspas duplas (&quot;), que a janela de arquivos tomaria por uma lista de nomes, salvando assim com outro nome.

Escolha um nome sem aspas.</translation>
    </message>
    <message>
        <source>“%1” is a pattern of names (* and ? stand for any letters), not the name of a file.

Please type the file&apos;s own name.</source>
        <translation>“%1” é um padrão de nomes (* e ? representam quaisquer letras), não o nome de um arquivo.

Digite o nome do próprio arquivo.</translation>
    </message>
</context>
<context>
    <name>CStudentFields</name>
    <message>
        <source>Student&apos;s name</source>
        <translation>Nome do aluno</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Turma</translation>
    </message>
    <message>
        <source>&amp;Student:</source>
        <translation>&amp;Aluno:</translation>
    </message>
    <message>
        <source>Cl&amp;ass:</source>
        <translation>&amp;Turma:</translation>
    </message>
    <message>
        <source>On the lab report&apos;s first page, under its title</source>
        <translation>Na primeira página do relatório, sob o título</translation>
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
        <translation>Aceleração das massas: a = 2h / t², ± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)</translation>
    </message>
    <message>
        <source>From the mean time: a = 2h / t², ± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)</source>
        <translation>A partir do tempo médio: a = 2h / t², ± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)</translation>
    </message>
    <message>
        <source>ε (rad/s²)</source>
        <translation>ε (rad/s²)</translation>
    </message>
    <message>
        <source>Angular acceleration of the cross: ε = a / r, ± u(ε) = u(a) / r</source>
        <translation>Aceleração angular da cruz: ε = a / r, ± u(ε) = u(a) / r</translation>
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
        <translation>Torque do fio: M = m·r·(g − a), g = {g} m/s², ± u(M) = m·r·u(a)</translation>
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
        <translation>Momento de inércia a partir da medição: I = M / ε, ± u(I) = m·r²·g·u(a) / a²</translation>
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
        <translation>I teórico = 4·m0·R² + I0 = {4m0} kg · R² + {I0} kg·m², exato</translation>
    </message>
    <message>
        <source>difference (%)</source>
        <translation>diferença (%)</translation>
    </message>
    <message>
        <source>(I − I theory) / I theory · 100, ± u(I) / I theory · 100</source>
        <translation>(I − I teórico) / I teórico · 100, ± u(I) / I teórico · 100</translation>
    </message>
    <message>
        <source>(I − I theory) / u(I): I agrees with theory within 2 u and differs beyond</source>
        <translation>(I − I teórico) / u(I): I concorda com a teoria dentro de 2 u e difere além disso</translation>
    </message>
    <message>
        <source>I vs theory</source>
        <extracomment>The column of whether a run&apos;s or a series&apos; I agrees with theory.</extracomment>
        <translation>I vs. teoria</translation>
    </message>
    <message>
        <source>run</source>
        <translation>medição</translation>
    </message>
    <message>
        <source>The run&apos;s number, in the order of recording</source>
        <translation>O número da medição, na ordem de registro</translation>
    </message>
    <message>
        <source>m (kg)</source>
        <translation>m (kg)</translation>
    </message>
    <message>
        <source>Mass of the cargo on the thread</source>
        <translation>Massa total suspensa no fio</translation>
    </message>
    <message>
        <source>r (m)</source>
        <translation>r (m)</translation>
    </message>
    <message>
        <source>Radius of the pulley step the thread is wound on</source>
        <translation>Raio do degrau da polia em que o fio está enrolado</translation>
    </message>
    <message>
        <source>R (m)</source>
        <translation>R (m)</translation>
    </message>
    <message>
        <source>Distance of the rod weights from the axis</source>
        <translation>Distância das massas das hastes ao eixo</translation>
    </message>
    <message>
        <source>h (m)</source>
        <translation>h (m)</translation>
    </message>
    <message>
        <source>Height of the fall; blank without an accepted height of up to {hmax} cm; ± u(h), half a centimetre</source>
        <translation>Altura da queda; em branco sem uma altura aceita de até {hmax} cm; ± u(h), meio centímetro</translation>
    </message>
    <message>
        <source>t (s)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>The stopwatch at STOP; ± u(t), the spread of your stopwatch against the light gate (from 3 valid runs with both times; 0.07 s, a typical reaction&apos;s, before)</source>
        <translation>O cronômetro ao PARAR; ± u(t), a dispersão do seu cronômetro em relação ao sensor fotoelétrico (a partir de 3 medições válidas com os dois tempos; antes disso, 0,07 s, a de uma reação típica)</translation>
    </message>
    <message>
        <source>light gate t (s)</source>
        <translation>t do sensor (s)</translation>
    </message>
    <message>
        <source>When the falling cargo first reached the height marker; ± u(t) = 10 ms / √12 for the 10 ms steps it counts (it is 5 ms late on average, not subtracted)</source>
        <translation>Quando as massas em queda chegaram pela primeira vez ao marcador de altura; ± u(t) = 10 ms / √12 pelos passos de 10 ms que o sensor conta (ele atrasa 5 ms em média, o que não é subtraído)</translation>
    </message>
    <message>
        <source>validity</source>
        <translation>validade</translation>
    </message>
    <message>
        <source>Whether the run counts for the analysis, and if not, why</source>
        <translation>Se a medição vale para a análise e, se não vale, por quê</translation>
    </message>
    <message>
        <source>note</source>
        <translation>observação</translation>
    </message>
    <message>
        <source>Your own remark on the run: double-click to edit</source>
        <translation>Sua própria observação sobre a medição: clique duas vezes para editar</translation>
    </message>
    <message>
        <source>runs</source>
        <translation>medições</translation>
    </message>
    <message>
        <source>The runs of the series: valid runs with equal m, r, R and h</source>
        <translation>As medições da série: medições válidas com os mesmos m, r, R e h</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Number of runs in the series</source>
        <translation>Número de medições da série</translation>
    </message>
    <message>
        <source>Height of the fall, ± u(h), half a centimetre: one marker for every repeat</source>
        <translation>Altura da queda, ± u(h), meio centímetro: um só marcador para todas as repetições</translation>
    </message>
    <message>
        <source>mean t (s)</source>
        <translation>t médio (s)</translation>
    </message>
    <message>
        <source>Mean of the runs&apos; times, from the time source chosen above; ± u(t) = √((s² + u²) / n + u0²), the runs&apos; spread s and what differs from run to run in their own u(t) (your reaction) reduced by the n repeats, and what does not (the light gate&apos;s step, u0)</source>
        <translation>Média dos tempos das medições, segundo a fonte de tempo escolhida acima; ± u(t) = √((s² + u²) / n + u0²): a dispersão s das medições e o que varia de uma medição para outra na própria u(t) delas (a sua reação), reduzidos pelas n repetições, e o que não varia (o passo do sensor fotoelétrico, u0)</translation>
    </message>
    <message>
        <source>std. dev. t (s)</source>
        <translation>desvio padrão t (s)</translation>
    </message>
    <message>
        <source>Sample standard deviation of the runs&apos; times (n − 1); from 2 runs</source>
        <translation>Desvio padrão amostral dos tempos das medições (n − 1); a partir de 2 medições</translation>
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
        <translation>difere (%1)</translation>
    </message>
    <message>
        <source>%1 lies within %2 u (fit %3)</source>
        <extracomment>%1 what theory expects, as &quot;I0 = 0.05 kg·m²&quot;; %2 how many standard uncertainties u; %3 the fit&apos;s deviation from it, as &quot;+1.3 u&quot;.</extracomment>
        <translation>%1 fica dentro de %2 u (ajuste %3)</translation>
    </message>
    <message>
        <source>%1 lies beyond %2 u (fit %3)</source>
        <translation>%1 fica além de %2 u (ajuste %3)</translation>
    </message>
    <message>
        <source>until %1 runs have both times, u(t) of a stopwatch time is %2, the typical spread of a stop by eye.</source>
        <extracomment>%1 how many runs it takes, %2 a time in seconds, as &quot;0.07 s&quot;.</extracomment>
        <translation>até que %1 medições tenham os dois tempos, a u(t) de um tempo de cronômetro é %2, a dispersão típica de uma parada a olho.</translation>
    </message>
    <message>
        <source>Your stopwatch against the light gate: no valid run has both times yet; %1</source>
        <extracomment>%1 the sentence that begins &quot;until 3 runs have both times&quot;.</extracomment>
        <translation>Seu cronômetro comparado ao sensor fotoelétrico: nenhuma medição válida tem os dois tempos ainda; %1</translation>
    </message>
    <message>
        <source>Your stopwatch against the light gate: early by %1 s on average over 1 run</source>
        <extracomment>%1 the mean delay in seconds, ± its uncertainty.</extracomment>
        <translation>Seu cronômetro comparado ao sensor fotoelétrico: adiantado %1 s em média em 1 medição</translation>
    </message>
    <message numerus="yes">
        <source>Your stopwatch against the light gate: early by %1 s on average over %n runs</source>
        <translation>
            <numerusform>Seu cronômetro comparado ao sensor fotoelétrico: adiantado %1 s em média em %n medição</numerusform>
            <numerusform>Seu cronômetro comparado ao sensor fotoelétrico: adiantado %1 s em média em %n medições</numerusform>
        </translation>
    </message>
    <message>
        <source>Your stopwatch against the light gate: late by %1 s on average over 1 run</source>
        <extracomment>%1 the mean delay in seconds, ± its uncertainty.</extracomment>
        <translation>Seu cronômetro comparado ao sensor fotoelétrico: atrasado %1 s em média em 1 medição</translation>
    </message>
    <message numerus="yes">
        <source>Your stopwatch against the light gate: late by %1 s on average over %n runs</source>
        <translation>
            <numerusform>Seu cronômetro comparado ao sensor fotoelétrico: atrasado %1 s em média em %n medição</numerusform>
            <numerusform>Seu cronômetro comparado ao sensor fotoelétrico: atrasado %1 s em média em %n medições</numerusform>
        </translation>
    </message>
    <message>
        <source>, standard deviation %1</source>
        <extracomment>Continues the sentence &quot;Your stopwatch against the light gate: late by ... s&quot;.</extracomment>
        <translation>, desvio padrão %1</translation>
    </message>
    <message>
        <source>; so u(t) of a stopwatch time is %1.</source>
        <extracomment>Ends the sentence &quot;Your stopwatch against the light gate: late by ... s&quot;.</extracomment>
        <translation>; portanto, a u(t) de um tempo de cronômetro é %1.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>No help is installed for %1.</source>
        <extracomment>%1 the program&apos;s name.</extracomment>
        <translation>Não há ajuda instalada para %1.</translation>
    </message>
</context>
<context>
    <name>CWnd</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>RowReason</name>
    <message>
        <source>no cargo</source>
        <extracomment>Why a run does not count: no cargo hung on the thread at STOP.</extracomment>
        <translation>sem massa</translation>
    </message>
    <message>
        <source>cargo changed during the run</source>
        <translation>massa alterada durante a medição</translation>
    </message>
    <message>
        <source>restarted during the run</source>
        <extracomment>&quot;New experiment&quot; was pressed during the run.</extracomment>
        <translation>reiniciada durante a medição</translation>
    </message>
    <message>
        <source>continued run</source>
        <extracomment>The run started without a reset, where an earlier run had left the cargo.</extracomment>
        <translation>medição continuada</translation>
    </message>
    <message>
        <source>not reached</source>
        <extracomment>STOP came before the cargo reached the height marker.</extracomment>
        <translation>não alcançado</translation>
    </message>
</context>
</TS>
