<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AfxMessageBox</name>
    <message>
        <source>Non correct radius value</source>
        <translation>Unzulässiger Wert des Radius</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Kalvex Version 1.0</source>
        <translation>Kalvex Version 1.0</translation>
    </message>
    <message>
        <source>Rotational dynamics lab</source>
        <extracomment>What the program is, under its name and version.</extracomment>
        <translation>Labor: Dynamik der Drehbewegung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Kalvex</source>
        <extracomment>The About box&apos;s title.</extracomment>
        <translation>Über Kalvex</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Bitte geben Sie eine Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Bitte geben Sie eine Zahl zwischen %1 und %2 ein.</translation>
    </message>
</context>
<context>
    <name>CJournalEdits</name>
    <message>
        <source>Delete run %1</source>
        <translation>Lauf %1 löschen</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n runs</source>
        <translation>
            <numerusform>%n Lauf löschen</numerusform>
            <numerusform>%n Läufe löschen</numerusform>
        </translation>
    </message>
    <message>
        <source>Note on run %1</source>
        <translation>Notiz zu Lauf %1</translation>
    </message>
    <message>
        <source>Leave out run %1</source>
        <translation>Lauf %1 auslassen</translation>
    </message>
    <message>
        <source>Take back run %1</source>
        <translation>Lauf %1 zurücknehmen</translation>
    </message>
    <message>
        <source>New journal</source>
        <translation>Neues Journal</translation>
    </message>
    <message>
        <source>Open %1</source>
        <extracomment>A step that Undo takes back: the journal&apos;s file %1 opened.</extracomment>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>Student&apos;s name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
</context>
<context>
    <name>CJournalExports</name>
    <message>
        <source>Save &amp;report as PDF...</source>
        <translation>&amp;Bericht als PDF speichern...</translation>
    </message>
    <message>
        <source>Save the lab report: the set-ups, the tables of runs and series, the plots with their fits and the formulas, as a PDF document</source>
        <translation>Den Laborbericht speichern: die Aufbauten, die Tabellen der Läufe und Serien, die Diagramme mit ihren Ausgleichsgeraden und die Formeln, als PDF-Dokument</translation>
    </message>
    <message>
        <source>Save &amp;plot as...</source>
        <translation>&amp;Diagramm speichern unter...</translation>
    </message>
    <message>
        <source>Save the plot shown as a PNG image of %1 x %2 pixels or as an SVG drawing</source>
        <translation>Das gezeigte Diagramm als PNG-Bild von %1 x %2 Pixeln oder als SVG-Zeichnung speichern</translation>
    </message>
    <message>
        <source>Copy plo&amp;t</source>
        <translation>Diagramm kop&amp;ieren</translation>
    </message>
    <message>
        <source>Copy the plot shown as an image</source>
        <translation>Das gezeigte Diagramm als Bild kopieren</translation>
    </message>
    <message>
        <source>Save the lab report as PDF</source>
        <translation>Den Laborbericht als PDF speichern</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Lab report</source>
        <translation>Laborbericht</translation>
    </message>
    <message>
        <source>Writing the lab report to %1...</source>
        <translation>Der Laborbericht wird nach %1 geschrieben...</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>Der Bericht</translation>
    </message>
    <message>
        <source>Save the plot</source>
        <translation>Das Diagramm speichern</translation>
    </message>
    <message>
        <source>PNG images (*.png);;SVG drawings (*.svg)</source>
        <translation>PNG-Bilder (*.png);;SVG-Zeichnungen (*.svg)</translation>
    </message>
    <message>
        <source>The plot</source>
        <translation>Das Diagramm</translation>
    </message>
    <message>
        <source>%1 could not be written to %2:
%3</source>
        <translation>%1 konnte nicht nach %2 geschrieben werden:
%3</translation>
    </message>
</context>
<context>
    <name>CJournalFileBar</name>
    <message>
        <source>Lab journals (*.kalvex.csv);;CSV files (*.csv);;All files (*)</source>
        <extracomment>File dialog&apos;s filters: the patterns in parentheses stay as they are.</extracomment>
        <translation>Laborjournale (*.kalvex.csv);;CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;New journal</source>
        <translation>&amp;Neues Journal</translation>
    </message>
    <message>
        <source>Start an empty journal, kept in the data folder; the file this one is on stays as it is (Ctrl+N)</source>
        <translation>Ein leeres Journal beginnen, im Datenordner geführt; die Datei dieses Journals bleibt, wie sie ist (Strg+N)</translation>
    </message>
    <message>
        <source>&amp;Open journal...</source>
        <translation>Journal ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Work on a journal&apos;s file from now on, in place of this journal (Ctrl+O)</source>
        <translation>Von jetzt an mit der Datei eines Journals arbeiten, anstelle dieses Journals (Strg+O)</translation>
    </message>
    <message>
        <source>Recent &amp;journals</source>
        <translation>&amp;Zuletzt benutzt</translation>
    </message>
    <message>
        <source>The journals you opened or saved last</source>
        <translation>Die Journale, die Sie zuletzt geöffnet oder gespeichert haben</translation>
    </message>
    <message>
        <source>Sa&amp;ve journal as...</source>
        <translation>Journal speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the journal in a file of your own and work on that file from now on: every change is saved there (Ctrl+S)</source>
        <translation>Das Journal in einer eigenen Datei speichern und von jetzt an mit dieser Datei arbeiten: Jede Änderung wird dort gespeichert (Strg+S)</translation>
    </message>
    <message>
        <source>The kept journal could not be read (%1); it was set aside unchanged as %2.</source>
        <translation>Das geführte Journal konnte nicht gelesen werden (%1); es wurde unverändert als %2 beiseitegelegt.</translation>
    </message>
    <message>
        <source>The kept journal %1 could not be read (%2); it was left as it is.</source>
        <translation>Das geführte Journal %1 konnte nicht gelesen werden (%2); es blieb, wie es ist.</translation>
    </message>
    <message>
        <source>The journal %1 could not be read (%2); it was left as it is, and the kept journal came back instead.</source>
        <translation>Das Journal %1 konnte nicht gelesen werden (%2); es blieb, wie es ist, und stattdessen kam das geführte Journal zurück.</translation>
    </message>
    <message>
        <source>The runs that the kept journal held, in no file of yours, were set aside unchanged as %1.</source>
        <translation>Die Läufe, die das geführte Journal enthielt und die in keiner Ihrer Dateien stehen, wurden unverändert als %1 beiseitegelegt.</translation>
    </message>
    <message>
        <source>This journal is read from %1, not kept there: %2. Its changes and new runs are in memory only; save them with Save journal as... before closing.</source>
        <translation>Dieses Journal wird aus %1 gelesen, aber nicht dort geführt: %2. Seine Änderungen und neuen Läufe sind nur im Speicher; speichern Sie sie vor dem Schließen mit „Journal speichern unter...“.</translation>
    </message>
    <message>
        <source>This journal is not kept: %1. Its runs are in memory only; save them with Save journal as... before closing.</source>
        <translation>Dieses Journal wird nicht geführt: %1. Seine Läufe sind nur im Speicher; speichern Sie sie vor dem Schließen mit „Journal speichern unter...“.</translation>
    </message>
    <message>
        <source>The journal could not be kept in %1: %2. Its runs are safe in memory while the program runs, and each change tries again; Save journal as... writes them elsewhere.</source>
        <translation>Das Journal konnte nicht in %1 geführt werden: %2. Seine Läufe sind sicher im Speicher, solange das Programm läuft, und jede Änderung versucht es erneut; „Journal speichern unter...“ schreibt sie anderswohin.</translation>
    </message>
    <message>
        <source>1 run came back from %1 as saved on %2 at %3.</source>
        <extracomment>%1 the file, %2 the day, %3 the time of day.</extracomment>
        <translation>1 Lauf kam zurück aus %1, wie am %2 um %3 gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs came back from %1 as saved on %2 at %3.</source>
        <translation>
            <numerusform>%n Lauf kam zurück aus %1, wie am %2 um %3 gespeichert.</numerusform>
            <numerusform>%n Läufe kamen zurück aus %1, wie am %2 um %3 gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run came back from the journal as kept on %1 at %2.</source>
        <extracomment>The journal kept in the program&apos;s data folder; %1 the day, %2 the time of day.</extracomment>
        <translation>1 Lauf kam zurück aus dem Journal, wie es am %1 um %2 geführt war.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs came back from the journal as kept on %1 at %2.</source>
        <translation>
            <numerusform>%n Lauf kam zurück aus dem Journal, wie es am %1 um %2 geführt war.</numerusform>
            <numerusform>%n Läufe kamen zurück aus dem Journal, wie es am %1 um %2 geführt war.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run came back.</source>
        <translation>1 Lauf kam zurück.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs came back.</source>
        <translation>
            <numerusform>%n Lauf kam zurück.</numerusform>
            <numerusform>%n Läufe kamen zurück.</numerusform>
        </translation>
    </message>
    <message>
        <source>Start a new, empty journal? The 1 run of this one is in no file of yours: the kept journal in the data folder is emptied (Undo brings it back while the laboratory runs).</source>
        <translation>Ein neues, leeres Journal beginnen? Der 1 Lauf dieses Journals steht in keiner Ihrer Dateien: Das geführte Journal im Datenordner wird geleert (Rückgängig holt ihn zurück, solange das Labor läuft).</translation>
    </message>
    <message numerus="yes">
        <source>Start a new, empty journal? The %n runs of this one are in no file of yours: the kept journal in the data folder is emptied (Undo brings them back while the laboratory runs).</source>
        <translation>
            <numerusform>Ein neues, leeres Journal beginnen? Der %n Lauf dieses Journals steht in keiner Ihrer Dateien: Das geführte Journal im Datenordner wird geleert (Rückgängig holt ihn zurück, solange das Labor läuft).</numerusform>
            <numerusform>Ein neues, leeres Journal beginnen? Die %n Läufe dieses Journals stehen in keiner Ihrer Dateien: Das geführte Journal im Datenordner wird geleert (Rückgängig holt sie zurück, solange das Labor läuft).</numerusform>
        </translation>
    </message>
    <message>
        <source>Open a lab journal</source>
        <translation>Ein Laborjournal öffnen</translation>
    </message>
    <message>
        <source>The journal could not be opened from %1:
%2

Nothing was loaded; the journal is as it was.</source>
        <translation>Das Journal konnte nicht aus %1 geöffnet werden:
%2

Nichts wurde geladen; das Journal ist, wie es war.</translation>
    </message>
    <message>
        <source>No journal opened or saved yet</source>
        <translation>Noch kein Journal geöffnet oder gespeichert</translation>
    </message>
    <message>
        <source>Save the journal as</source>
        <translation>Das Journal speichern unter</translation>
    </message>
    <message>
        <source>The journal could not be saved as %1:
%2</source>
        <translation>Das Journal konnte nicht als %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Save the 1 run to a file before the laboratory closes?</source>
        <translation>Den 1 Lauf in einer Datei speichern, bevor das Labor schließt?</translation>
    </message>
    <message numerus="yes">
        <source>Save the %n runs to a file before the laboratory closes?</source>
        <translation>
            <numerusform>Den %n Lauf in einer Datei speichern, bevor das Labor schließt?</numerusform>
            <numerusform>Die %n Läufe in einer Datei speichern, bevor das Labor schließt?</numerusform>
        </translation>
    </message>
    <message>
        <source>They could not be kept in the data folder: %1. Discard loses them.</source>
        <translation>Sie konnten nicht im Datenordner geführt werden: %1. Verwerfen verliert sie.</translation>
    </message>
</context>
<context>
    <name>CJournalFileDialog</name>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Datei nicht gefunden.
Bitte prüfen Sie, ob der Dateiname stimmt.</translation>
    </message>
    <message>
        <source>%1
The folder %2 does not exist.
Please choose a folder that does.</source>
        <translation>%1
Der Ordner %2 existiert nicht.
Bitte wählen Sie einen vorhandenen Ordner.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>CJournalLink</name>
    <message>
        <source>Lab &amp;journal...</source>
        <extracomment>The laboratory&apos;s window menu entry that shows the lab journal&apos;s window; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>Labor&amp;journal...</translation>
    </message>
</context>
<context>
    <name>CJournalPrompts</name>
    <message>
        <source>Lab journal</source>
        <translation>Laborjournal</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
</context>
<context>
    <name>CJournalWindow</name>
    <message>
        <source>not kept</source>
        <extracomment>In the window&apos;s title, in place of a file&apos;s name.</extracomment>
        <translation>nicht geführt</translation>
    </message>
    <message>
        <source>kept journal</source>
        <translation>geführtes Journal</translation>
    </message>
    <message>
        <source>Lab journal - %1</source>
        <extracomment>The window&apos;s title; %1 the journal&apos;s file name.</extracomment>
        <translation>Laborjournal - %1</translation>
    </message>
    <message>
        <source>Analyse the time shown when STOP was pressed</source>
        <translation>Die Zeit auswerten, die beim Drücken von STOP angezeigt wurde</translation>
    </message>
    <message>
        <source>Light &amp;gate</source>
        <translation>&amp;Lichtschranke</translation>
    </message>
    <message>
        <source>Analyse the time at which the cargo first reached the height marker</source>
        <translation>Die Zeit auswerten, zu der die Last die Höhenmarke zuerst erreichte</translation>
    </message>
    <message>
        <source>Time for the analysis:</source>
        <translation>Zeit für die Auswertung:</translation>
    </message>
    <message>
        <source>The note was not kept: with it the journal&apos;s notes would hold more than the %1 characters that they can hold in all.</source>
        <translation>Die Notiz wurde nicht übernommen: Mit ihr enthielten die Notizen des Journals mehr als die %1 Zeichen, die sie insgesamt fassen können.</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Läufe</translation>
    </message>
    <message>
        <source>Series of repeats</source>
        <translation>Messreihen</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Save the table of runs as a CSV file</source>
        <translation>Die Tabelle der Läufe als CSV-Datei speichern</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the table of runs as tab-separated text (Ctrl+C)</source>
        <translation>Die Tabelle der Läufe als tabulatorgetrennten Text kopieren (Strg+C)</translation>
    </message>
    <message>
        <source>About and l&amp;icence</source>
        <translation>Über und L&amp;izenz</translation>
    </message>
    <message>
        <source>The program&apos;s version and licence, in the handbook</source>
        <translation>Version und Lizenz des Programms, im Handbuch</translation>
    </message>
    <message>
        <source>&amp;Delete selected rows</source>
        <translation>Ausgewählte Zeilen &amp;löschen</translation>
    </message>
    <message>
        <source>Remove the selected runs from the journal (Delete)</source>
        <translation>Die ausgewählten Läufe aus dem Journal entfernen (Entf)</translation>
    </message>
    <message>
        <source>&amp;Leave out...</source>
        <translation>&amp;Auslassen...</translation>
    </message>
    <message>
        <source>Leave the selected runs out of the analysis, for a reason you give</source>
        <translation>Die ausgewählten Läufe aus einem von Ihnen genannten Grund aus der Auswertung herausnehmen</translation>
    </message>
    <message>
        <source>Ta&amp;ke back</source>
        <translation>Zurück&amp;nehmen</translation>
    </message>
    <message>
        <source>Let the selected runs count again: those you left out, and those stopped before the cargo reached the marker</source>
        <translation>Die ausgewählten Läufe wieder zählen lassen: die von Ihnen ausgelassenen und die vor Erreichen der Marke gestoppten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Take back the last change (Ctrl+Z)</source>
        <translation>Die letzte Änderung zurücknehmen (Strg+Z)</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Make the change taken back again (Ctrl+Shift+Z)</source>
        <translation>Die zurückgenommene Änderung erneut ausführen (Strg+Umschalt+Z)</translation>
    </message>
    <message>
        <source>No runs yet: each STOP in the laboratory adds one.</source>
        <translation>Noch keine Läufe: Jedes STOP im Labor fügt einen hinzu.</translation>
    </message>
    <message>
        <source>No runs yet</source>
        <translation>Noch keine Läufe</translation>
    </message>
    <message>
        <source>1 run, %1 valid</source>
        <translation>1 Lauf, %1 gültig</translation>
    </message>
    <message numerus="yes">
        <source>%n runs, %1 valid</source>
        <extracomment>The runs of the journal and how many of them count.</extracomment>
        <translation>
            <numerusform>%n Lauf, %1 gültig</numerusform>
            <numerusform>%n Läufe, %1 gültig</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The window&apos;s status line: how many runs, then where their changes are saved.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>in memory only, not kept</source>
        <translation>nur im Speicher, nicht geführt</translation>
    </message>
    <message>
        <source>the last change is not saved (see above)</source>
        <translation>die letzte Änderung ist nicht gespeichert (siehe oben)</translation>
    </message>
    <message>
        <source>every change is saved in %1</source>
        <translation>jede Änderung wird in %1 gespeichert</translation>
    </message>
    <message>
        <source>changed since the last export</source>
        <translation>seit dem letzten Export geändert</translation>
    </message>
    <message>
        <source>exported</source>
        <translation>exportiert</translation>
    </message>
    <message>
        <source>kept in the data folder, in no file of yours</source>
        <translation>im Datenordner geführt, in keiner Ihrer Dateien</translation>
    </message>
    <message>
        <source>kept in the data folder</source>
        <translation>im Datenordner geführt</translation>
    </message>
    <message>
        <source>Undo %1 (Ctrl+Z)</source>
        <extracomment>%1 the step to be undone, as &quot;Delete run 3&quot;.</extracomment>
        <translation>%1 rückgängig machen (Strg+Z)</translation>
    </message>
    <message>
        <source>Redo %1 (Ctrl+Shift+Z)</source>
        <translation>%1 wiederholen (Strg+Umschalt+Z)</translation>
    </message>
    <message>
        <source>CSV, decimal point (*.csv)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is.</extracomment>
        <translation>CSV, Dezimalpunkt (*.csv)</translation>
    </message>
    <message>
        <source>CSV for decimal-comma spreadsheets, semicolons (*.csv)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is.</extracomment>
        <translation>CSV für Tabellenkalkulationen mit Dezimalkomma, Semikolons (*.csv)</translation>
    </message>
    <message>
        <source>Export the journal as CSV</source>
        <translation>Das Journal als CSV exportieren</translation>
    </message>
    <message>
        <source>The journal could not be written to %1:
%2</source>
        <translation>Das Journal konnte nicht nach %1 geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>Why is run %1 left out of the analysis?</source>
        <translation>Warum wird Lauf %1 aus der Auswertung herausgenommen?</translation>
    </message>
    <message numerus="yes">
        <source>Why are these %n runs left out of the analysis?</source>
        <translation>
            <numerusform>Warum wird dieser %n Lauf aus der Auswertung herausgenommen?</numerusform>
            <numerusform>Warum werden diese %n Läufe aus der Auswertung herausgenommen?</numerusform>
        </translation>
    </message>
    <message>
        <source>The reason was not kept: with it the journal&apos;s notes and reasons would hold more than the %1 characters that they can hold in all.</source>
        <translation>Der Grund wurde nicht übernommen: Mit ihm enthielten die Notizen und Gründe des Journals mehr als die %1 Zeichen, die sie insgesamt fassen können.</translation>
    </message>
    <message>
        <source>Stop&amp;watch</source>
        <translation>&amp;Stoppuhr</translation>
    </message>
    <message>
        <source>S&amp;how calculations</source>
        <translation>&amp;Rechnungen zeigen</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Opens the handbook; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>START</source>
        <extracomment>Starts the fall of the cargo and the stopwatch; in capitals on the apparatus&apos;s panel.</extracomment>
        <translation>START</translation>
    </message>
    <message>
        <source>h, sm</source>
        <extracomment>Above the field of the height of the fall h; &quot;sm&quot; stands for centimetres (cm). A label of 27 pixels: keep it as short as &quot;h, cm&quot;.</extracomment>
        <translation>h, cm</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>Stops the fall and the stopwatch; in capitals on the apparatus&apos;s panel.</extracomment>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>time, s</source>
        <extracomment>Above the stopwatch&apos;s field: the time of the fall in seconds.</extracomment>
        <translation>Zeit, s</translation>
    </message>
    <message>
        <source>Set the R value using the slider</source>
        <extracomment>Above the slider that sets R, the distance of the four rod weights from the axis.</extracomment>
        <translation>R mit dem Regler einstellen</translation>
    </message>
    <message>
        <source>R, m</source>
        <extracomment>Above the field of R in metres, the distance of the rod weights from the axis.</extracomment>
        <translation>R, m</translation>
    </message>
    <message>
        <source>Set of cargoes</source>
        <extracomment>Title of the group of the five slotted weights that hang on the thread.</extracomment>
        <translation>Massestücke</translation>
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
        <translation>Masse aller Gewichte, kg</translation>
    </message>
    <message>
        <source>The choice of the pulley</source>
        <extracomment>Title of the group of the two steps of the pulley that the thread is wound on.</extracomment>
        <translation>Wahl der Rolle</translation>
    </message>
    <message>
        <source>Small pulley</source>
        <extracomment>The pulley&apos;s small step, radius 0.02 m.</extracomment>
        <translation>Kleine</translation>
    </message>
    <message>
        <source>Big pulley</source>
        <extracomment>The pulley&apos;s big step, radius 0.04 m.</extracomment>
        <translation>Große</translation>
    </message>
    <message>
        <source>New experiment</source>
        <extracomment>Puts the cross, the pulley and the cargo back to the start of a fall.</extracomment>
        <translation>Neuer Versuch</translation>
    </message>
    <message>
        <source>Kalvex pendulum</source>
        <extracomment>The laboratory&apos;s title: the program&apos;s name, as the desktop&apos;s menu shows it.</extracomment>
        <translation>Kalvex-Pendel</translation>
    </message>
    <message>
        <source>&amp;About Kalvex...</source>
        <extracomment>The window menu&apos;s entry that opens the About box; &amp; marks the letter that chooses it.</extracomment>
        <translation>Ü&amp;ber Kalvex...</translation>
    </message>
    <message>
        <source>Picture of the apparatus</source>
        <extracomment>What a screen reader calls the laboratory&apos;s picture of the cross, the pulley and the cargo.</extracomment>
        <translation>Bild des Versuchsaufbaus</translation>
    </message>
    <message>
        <source>Right click or Shift+F10: the window menu, with the lab journal (Ctrl+J)</source>
        <extracomment>The tool tip of the picture; the keys named as the language&apos;s keyboards name them.</extracomment>
        <translation>Rechtsklick oder Umschalt+F10: das Fenstermenü, mit dem Laborjournal (Strg+J)</translation>
    </message>
</context>
<context>
    <name>CLabReport</name>
    <message>
        <source>the stopwatch&apos;s times, read at STOP (t)</source>
        <translation>die Zeiten der Stoppuhr, bei STOP abgelesen (t)</translation>
    </message>
    <message>
        <source>the light gate&apos;s times, when the cargo first reached the height marker (light gate t)</source>
        <translation>die Zeiten der Lichtschranke, als die Last zuerst die Höhenmarke erreichte (Lichtschranke t)</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 Lauf</translation>
    </message>
    <message>
        <source>Lab report: the moment of inertia of a cross pendulum</source>
        <translation>Laborbericht: das Trägheitsmoment eines Kreuzpendels</translation>
    </message>
    <message>
        <source>Kalvex pendulum, made on %1 at %2.</source>
        <extracomment>%1 the day, %2 the time of day the report was made.</extracomment>
        <translation>Kalvex-Pendel, erstellt am %1 um %2.</translation>
    </message>
    <message>
        <source>%1, %2 valid, in %3. The analysis takes %4.</source>
        <extracomment>%1 the runs, as &quot;12 runs&quot;; %2 how many of them count; %3 the series, as &quot;3 series&quot;; %4 the times that the analysis takes.</extracomment>
        <translation>%1, davon %2 gültig, in %3. Die Auswertung nimmt %4.</translation>
    </message>
    <message>
        <source>The apparatus: g = %1 m/s², the four rod weights together 4·m0 = %2 kg, the cross without them I0 = %3 kg·m².</source>
        <translation>Die Apparatur: g = %1 m/s², die vier Stangengewichte zusammen 4·m0 = %2 kg, das Kreuz ohne sie I0 = %3 kg·m².</translation>
    </message>
    <message>
        <source>the spread of the stopwatch against the light gate over %1</source>
        <translation>die Streuung der Stoppuhr gegenüber der Lichtschranke über %1</translation>
    </message>
    <message>
        <source>the typical spread of a stop by eye, until %1 runs have both times</source>
        <translation>die typische Streuung eines Stopps nach Augenmaß, bis %1 Läufe beide Zeiten haben</translation>
    </message>
    <message>
        <source>Every measured number is given ± its standard uncertainty u, and the values derived from it by first-order propagation (section 6). u(h) = %1 m: the marker is set by whole centimetres. u(t) = %2 s for a stopwatch time, %3. u(t) = %4 s for a light gate time: the model&apos;s 10 ms step / √12; the gate is late by %5 s on average, which is stated here and not subtracted. m, r, R, g, 4·m0 and I0 are exact. A value &quot;agrees&quot; with theory within %6 u of it and &quot;differs&quot; beyond.</source>
        <translation>Jede gemessene Zahl ist mit ± ihrer Standardunsicherheit u angegeben, ebenso die daraus durch Fortpflanzung erster Ordnung abgeleiteten Werte (Abschnitt 6). u(h) = %1 m: Die Marke wird in ganzen Zentimetern gesetzt. u(t) = %2 s für eine Stoppuhrzeit, %3. u(t) = %4 s für eine Lichtschrankenzeit: der 10-ms-Schritt des Modells / √12; die Schranke meldet im Mittel %5 s zu spät, was hier angegeben und nicht abgezogen wird. m, r, R, g, 4·m0 und I0 sind exakt. Ein Wert „stimmt“ mit der Theorie „überein“ innerhalb von %6 u und „weicht ab“ darüber hinaus.</translation>
    </message>
    <message>
        <source>1. The set-up of each series</source>
        <translation>1. Der Aufbau jeder Serie</translation>
    </message>
    <message>
        <source>No series: no run counts for the analysis.</source>
        <translation>Keine Serie: Kein Lauf zählt für die Auswertung.</translation>
    </message>
    <message>
        <source>A series holds the valid runs with equal cargo mass m, pulley radius r, distance R of the rod weights and height h.</source>
        <translation>Eine Serie umfasst die gültigen Läufe mit gleicher Lastmasse m, gleichem Rollenradius r, gleichem Abstand R der Stangengewichte und gleicher Höhe h.</translation>
    </message>
    <message>
        <source>series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>2. The runs</source>
        <translation>2. Die Läufe</translation>
    </message>
    <message>
        <source>Every run that STOP ended, in the order of recording. A run counts when it started at rest at the 0 mark and nothing was changed on the way; the others are grey, with the reason, and left out of the series and the plots.</source>
        <translation>Jeder mit STOP beendete Lauf, in der Reihenfolge der Aufzeichnung. Ein Lauf zählt, wenn er in Ruhe an der 0-Marke begann und unterwegs nichts verändert wurde; die anderen sind grau, mit dem Grund, und nicht in den Serien und Diagrammen enthalten.</translation>
    </message>
    <message>
        <source>Each run&apos;s readings have the same standard uncertainties: u(h) = %1 m, u(t) = %2 s for the stopwatch and %3 s for the light gate.</source>
        <translation>Die Messwerte jedes Laufs haben dieselben Standardunsicherheiten: u(h) = %1 m, u(t) = %2 s für die Stoppuhr und %3 s für die Lichtschranke.</translation>
    </message>
    <message>
        <source>The values derived from each run</source>
        <translation>Die aus jedem Lauf abgeleiteten Werte</translation>
    </message>
    <message>
        <source>The journal holds %1 runs: these tables list the last %2, runs %3 to %4, and leave out the first %5. The journal&apos;s CSV file (&quot;Export CSV...&quot;) holds every run, and the series and the plots below take every valid run.</source>
        <translation>Das Journal enthält %1 Läufe: Diese Tabellen führen die letzten %2 auf, die Läufe %3 bis %4, und lassen die ersten %5 weg. Die CSV-Datei des Journals („CSV exportieren...“) enthält jeden Lauf, und die Serien und Diagramme unten nehmen jeden gültigen Lauf.</translation>
    </message>
    <message>
        <source>A note of more than %1 characters shows its first ones and its length; the journal and its CSV file keep it whole.</source>
        <translation>Eine Notiz von mehr als %1 Zeichen zeigt ihre ersten Zeichen und ihre Länge; das Journal und seine CSV-Datei bewahren sie vollständig.</translation>
    </message>
    <message>
        <source>The journal&apos;s runs form %1 series: these tables list the first %2 and leave out %3, which the journal window&apos;s table of series of repeats lists; the plots take every series.</source>
        <translation>Die Läufe des Journals bilden %1 Serien: Diese Tabellen führen die ersten %2 auf und lassen %3 weg, die die Tabelle der Messreihen im Journalfenster aufführt; die Diagramme nehmen jede Serie.</translation>
    </message>
    <message>
        <source>3. The series: means and deviations</source>
        <translation>3. Die Serien: Mittelwerte und Abweichungen</translation>
    </message>
    <message>
        <source>No series.</source>
        <translation>Keine Serie.</translation>
    </message>
    <message>
        <source>The mean time of each series ± its standard uncertainty and the sample standard deviation of its times, and the values derived from the mean time ± theirs.</source>
        <translation>Die mittlere Zeit jeder Serie ± ihre Standardunsicherheit und die Stichproben-Standardabweichung ihrer Zeiten, dazu die aus der mittleren Zeit abgeleiteten Werte ± deren Unsicherheiten.</translation>
    </message>
    <message>
        <source>The values derived from each series&apos; mean time</source>
        <translation>Die aus der mittleren Zeit jeder Serie abgeleiteten Werte</translation>
    </message>
    <message>
        <source>4. The stopwatch against the light gate</source>
        <translation>4. Die Stoppuhr gegenüber der Lichtschranke</translation>
    </message>
    <message>
        <source>The delay of each run is its stopwatch time less its light gate time. Its spread is the u(t) of each stopwatch time, which a series&apos; mean reduces. Its mean is a bias that no repeat removes: a late stop makes t long, a small and I large, by about 2 × delay / t.</source>
        <translation>Die Verzögerung eines Laufs ist seine Stoppuhrzeit minus seine Lichtschrankenzeit. Ihre Streuung ist das u(t) jeder Stoppuhrzeit, das der Mittelwert einer Serie verringert. Ihr Mittelwert ist ein systematischer Fehler, den keine Wiederholung beseitigt: Ein später Stopp macht t zu lang, a zu klein und I zu groß, um etwa 2 × Verzögerung / t.</translation>
    </message>
    <message>
        <source>This analysis takes the light gate&apos;s times, which the delay does not touch.</source>
        <translation>Diese Auswertung nimmt die Zeiten der Lichtschranke, die die Verzögerung nicht berührt.</translation>
    </message>
    <message>
        <source>Here it moves I by %1 % for the series of the shortest mean time (%2 s) and by %3 % for that of the longest (%4 s), were the analysis the stopwatch&apos;s: the short falls most, which lifts the intercept of I against R².</source>
        <translation>Hier verschiebt sie I um %1 % für die Serie mit der kürzesten mittleren Zeit (%2 s) und um %3 % für die mit der längsten (%4 s), wenn die Auswertung die der Stoppuhr wäre: Die kurzen Fälle trifft es am meisten, was den Achsenabschnitt von I über R² anhebt.</translation>
    </message>
    <message>
        <source>5. The plots</source>
        <translation>5. Die Diagramme</translation>
    </message>
    <message>
        <source>Each point is a series, with error bars of ± its standard uncertainty (a bar smaller than the point hides behind it; on ε against M one slanted bar, as both come from one a). The points of series that share the settings a plot holds fixed form a line, and the weighted least-squares line through them, each point weighed by 1 / u², is drawn from 0 to the last point. Under each plot: the slope and the intercept ± their standard uncertainties, whether the theory lies within 2 u of them, and χ² per degree of freedom.</source>
        <translation>Jeder Punkt ist eine Serie, mit Fehlerbalken von ± ihrer Standardunsicherheit (ein Balken, der kleiner als der Punkt ist, verschwindet dahinter; bei ε über M ein schräger Balken, da beide aus einem a stammen). Die Punkte der Serien, die die von einem Diagramm festgehaltenen Einstellungen teilen, bilden eine Linie, und die gewichtete Ausgleichsgerade durch sie, jeder Punkt mit 1 / u² gewichtet, ist von 0 bis zum letzten Punkt gezeichnet. Unter jedem Diagramm: Steigung und Achsenabschnitt ± ihre Standardunsicherheiten, ob die Theorie innerhalb von 2 u davon liegt, und χ² pro Freiheitsgrad.</translation>
    </message>
    <message>
        <source>6. The formulas</source>
        <translation>6. Die Formeln</translation>
    </message>
    <message>
        <source>&lt;b&gt;mean t&lt;/b&gt; of a series of n runs: (t1 + … + tn) / n; its &lt;b&gt;std. dev. t&lt;/b&gt;: s = √(Σ (ti − mean t)² / (n − 1)), from 2 runs; its &lt;b&gt;u(mean t)&lt;/b&gt;: √((s² + u(t)²) / n) for the stopwatch, whose u(t) differs from run to run, and √(s² / n + u(t)²) for the light gate, whose step every repeat has alike. A series&apos; derived values come from its mean time.</source>
        <extracomment>Rich text: keep the tags &lt;b&gt; and &lt;/b&gt; around the quantities&apos; names.</extracomment>
        <translation>&lt;b&gt;mittleres t&lt;/b&gt; einer Serie von n Läufen: (t1 + … + tn) / n; ihre &lt;b&gt;Std.-Abw. t&lt;/b&gt;: s = √(Σ (ti − mittleres t)² / (n − 1)), ab 2 Läufen; ihr &lt;b&gt;u(mittleres t)&lt;/b&gt;: √((s² + u(t)²) / n) für die Stoppuhr, deren u(t) von Lauf zu Lauf verschieden ist, und √(s² / n + u(t)²) für die Lichtschranke, deren Schritt jede Wiederholung gleich hat. Die abgeleiteten Werte einer Serie kommen aus ihrer mittleren Zeit.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fitted line&lt;/b&gt; y = slope · x + intercept through n points, each weighed by w = 1 / u², u² = u(y)² + slope² · u(x)² − 2 · slope · ρ · u(x) · u(y) (ρ = −1 for ε and M, which come from one a; 0 otherwise), the slope found by iterating: with the weighted means x̄ and ȳ, slope = Σ w (x − x̄)(y − ȳ) / Σ w (x − x̄)², intercept = ȳ − slope · x̄; u(slope) = 1 / √(Σ w (x − x̄)²), u(intercept) = √(1 / Σ w + x̄² / Σ w (x − x̄)²); χ²/ν = Σ w (y − intercept − slope · x)² / (n − 2), from 3 points.</source>
        <extracomment>Rich text: keep the tags &lt;b&gt; and &lt;/b&gt;.</extracomment>
        <translation>&lt;b&gt;Ausgleichsgerade&lt;/b&gt; y = Steigung · x + Achsenabschnitt durch n Punkte, jeder gewichtet mit w = 1 / u², u² = u(y)² + Steigung² · u(x)² − 2 · Steigung · ρ · u(x) · u(y) (ρ = −1 für ε und M, die aus einem a stammen; sonst 0), die Steigung iterativ bestimmt: mit den gewichteten Mitteln x̄ und ȳ ist Steigung = Σ w (x − x̄)(y − ȳ) / Σ w (x − x̄)², Achsenabschnitt = ȳ − Steigung · x̄; u(Steigung) = 1 / √(Σ w (x − x̄)²), u(Achsenabschnitt) = √(1 / Σ w + x̄² / Σ w (x − x̄)²); χ²/ν = Σ w (y − Achsenabschnitt − Steigung · x)² / (n − 2), ab 3 Punkten.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Against theory&lt;/b&gt;: (value − theory) / u, where u is the value&apos;s standard uncertainty: it agrees within 2 u and differs beyond.</source>
        <extracomment>Rich text: keep the tags &lt;b&gt; and &lt;/b&gt;.</extracomment>
        <translation>&lt;b&gt;Gegenüber der Theorie&lt;/b&gt;: (Wert − Theorie) / u, wobei u die Standardunsicherheit des Werts ist: Er stimmt innerhalb von 2 u überein und weicht darüber hinaus ab.</translation>
    </message>
    <message>
        <source>Lab report, %1</source>
        <translation>Laborbericht, %1</translation>
    </message>
    <message>
        <source>Student:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Klasse:</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n Lauf</numerusform>
            <numerusform>%n Läufe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n series</source>
        <translation>
            <numerusform>%n Messreihe</numerusform>
            <numerusform>%n Messreihen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CNoteEditorDelegate</name>
    <message>
        <source>A note holds at most %1 characters</source>
        <translation>Eine Notiz fasst höchstens %1 Zeichen</translation>
    </message>
</context>
<context>
    <name>CPlotChart</name>
    <message>
        <source>The chart shows %1 of the plot&apos;s %2 lines, those with a fit first.</source>
        <translation>Das Diagramm zeigt %1 der %2 Linien, die mit Ausgleichsgerade zuerst.</translation>
    </message>
    <message>
        <source>A line of more than %1 points shows %1 of them, spread over it; its fit is of them all.</source>
        <translation>Eine Linie mit mehr als %1 Punkten zeigt %1 davon, über sie verteilt; ihre Ausgleichsgerade beruht auf allen.</translation>
    </message>
    <message>
        <source>One point, no line: %1</source>
        <extracomment>%1 the series whose settings make a line of one point.</extracomment>
        <translation>Ein Punkt, keine Linie: %1</translation>
    </message>
    <message>
        <source>Points too close together in %1 for a line: %2</source>
        <extracomment>%1 the plot&apos;s x axis, %2 the lines whose points are too close together in it.</extracomment>
        <translation>Punkte in %1 zu dicht beieinander für eine Linie: %2</translation>
    </message>
</context>
<context>
    <name>CPlotExport</name>
    <message>
        <source>A plot of the Kalvex pendulum&apos;s lab journal</source>
        <translation>Ein Diagramm aus dem Laborjournal des Kalvex-Pendels</translation>
    </message>
    <message>
        <source>A plot is saved as a PNG image (.png) or an SVG drawing (.svg): give the name one of these endings.</source>
        <translation>Ein Diagramm wird als PNG-Bild (.png) oder SVG-Zeichnung (.svg) gespeichert: Geben Sie dem Namen eine dieser Endungen.</translation>
    </message>
</context>
<context>
    <name>CPlotPage</name>
    <message>
        <source>Fitted lines</source>
        <translation>Ausgleichsgeraden</translation>
    </message>
</context>
<context>
    <name>CPlotText</name>
    <message>
        <source>unweighted: a point has no uncertainty</source>
        <extracomment>Follows a fit&apos;s slope and intercept, after &quot;; &quot;.</extracomment>
        <translation>ungewichtet: ein Punkt hat keine Unsicherheit</translation>
    </message>
    <message>
        <source>standard errors from 3 points on</source>
        <translation>Standardfehler ab 3 Punkten</translation>
    </message>
    <message>
        <source>χ²/ν from 3 points on</source>
        <extracomment>Follows a fit&apos;s slope and intercept: χ²/ν is chi-squared per degree of freedom.</extracomment>
        <translation>χ²/ν ab 3 Punkten</translation>
    </message>
    <message>
        <source>slope %1 kg, %2; intercept %3 kg·m², %4</source>
        <extracomment>%1 the slope, %2 how it compares with theory, %3 the intercept, %4 how it compares.</extracomment>
        <translation>Steigung %1 kg, %2; Achsenabschnitt %3 kg·m², %4</translation>
    </message>
    <message>
        <source>slope 1/I = %1 1/(kg·m²), %2, so I = %3 kg·m²; intercept %4 rad/s²</source>
        <translation>Steigung 1/I = %1 1/(kg·m²), %2, also I = %3 kg·m²; Achsenabschnitt %4 rad/s²</translation>
    </message>
    <message>
        <source>1/I theory</source>
        <translation>1/I Theorie</translation>
    </message>
    <message>
        <source>slope a/2 = %1 m/s², %2, so a = %3 m/s²; intercept %4 m</source>
        <translation>Steigung a/2 = %1 m/s², %2, also a = %3 m/s²; Achsenabschnitt %4 m</translation>
    </message>
    <message>
        <source>a/2 theory</source>
        <translation>a/2 Theorie</translation>
    </message>
    <message>
        <source>I against R²</source>
        <extracomment>A plot&apos;s title: I on the y axis, R² on the x axis.</extracomment>
        <translation>I über R²</translation>
    </message>
    <message>
        <source>ε against M</source>
        <translation>ε über M</translation>
    </message>
    <message>
        <source>h against t²</source>
        <translation>h über t²</translation>
    </message>
    <message>
        <source>Too few points for this plot. Each point is a series of valid runs with equal m, r, R and h; a line needs at least two points at different R with the same m, r and h.</source>
        <translation>Zu wenige Punkte für dieses Diagramm. Jeder Punkt ist eine Serie gültiger Läufe mit gleichem m, r, R und h; eine Linie braucht mindestens zwei Punkte bei verschiedenem R mit gleichem m, r und h.</translation>
    </message>
    <message>
        <source>Too few points for this plot. Each point is a series of valid runs with equal m, r, R and h; a line needs at least two points at different torques (another cargo or pulley) with the same R.</source>
        <translation>Zu wenige Punkte für dieses Diagramm. Jeder Punkt ist eine Serie gültiger Läufe mit gleichem m, r, R und h; eine Linie braucht mindestens zwei Punkte bei verschiedenen Drehmomenten (eine andere Last oder Rolle) mit gleichem R.</translation>
    </message>
    <message>
        <source>Too few points for this plot. Each point is a series of valid runs with equal m, r, R and h; a line needs at least two points at different heights with the same m, r and R.</source>
        <translation>Zu wenige Punkte für dieses Diagramm. Jeder Punkt ist eine Serie gültiger Läufe mit gleichem m, r, R und h; eine Linie braucht mindestens zwei Punkte bei verschiedenen Höhen mit gleichem m, r und R.</translation>
    </message>
</context>
<context>
    <name>CReactionTimeLabel</name>
    <message>
        <source>Your delay is t − light gate t of each valid run that has both. Its mean is a bias: it makes every stopwatch time long, a small and I large. Its spread is u(t) of one stopwatch time. The handbook (F1) explains both.</source>
        <translation>Ihre Verzögerung ist t − Lichtschranke t jedes gültigen Laufs, der beide hat. Ihr Mittelwert ist ein systematischer Fehler: Er macht jede Stoppuhrzeit zu lang, a zu klein und I zu groß. Ihre Streuung ist das u(t) einer Stoppuhrzeit. Das Handbuch (F1) erklärt beides.</translation>
    </message>
</context>
<context>
    <name>CReportPrinter</name>
    <message>
        <source>The report was laid out on no page.</source>
        <translation>Der Bericht wurde auf keine Seite gesetzt.</translation>
    </message>
    <message>
        <source>The PDF writer did not start.</source>
        <translation>Der PDF-Schreiber ist nicht gestartet.</translation>
    </message>
    <message>
        <source>The PDF writer did not start page %1.</source>
        <translation>Der PDF-Schreiber hat Seite %1 nicht begonnen.</translation>
    </message>
    <message>
        <source>The PDF writer did not finish the document.</source>
        <translation>Der PDF-Schreiber hat das Dokument nicht abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>CReportText</name>
    <message numerus="yes">
        <source>… (%n characters in all)</source>
        <extracomment>After the first characters of a long note in the lab report.</extracomment>
        <translation>
            <numerusform>… (insgesamt %n Zeichen)</numerusform>
            <numerusform>… (insgesamt %n Zeichen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… (%n runs)</source>
        <extracomment>After the first numbers of a long list of runs.</extracomment>
        <translation>
            <numerusform>… (%n Lauf)</numerusform>
            <numerusform>… (%n Läufe)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRunCells</name>
    <message>
        <source>taken in, not reached</source>
        <extracomment>A run stopped before the cargo reached the height marker, which the student counts.</extracomment>
        <translation>übernommen, nicht erreicht</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>gültig</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <extracomment>%1 the student&apos;s own reason for leaving the run out of the analysis.</extracomment>
        <translation>ausgelassen: %1</translation>
    </message>
    <message>
        <source>not reached</source>
        <extracomment>The light gate&apos;s time of a run stopped before the cargo reached the height marker.</extracomment>
        <translation>nicht erreicht</translation>
    </message>
</context>
<context>
    <name>CSaveFileDialog</name>
    <message>
        <source>The name holds a line break, a tab or another control character, which a file name should not.

Please type the name again.</source>
        <translation>Der Name enthält einen Zeilenumbruch, einen Tabulator oder ein anderes Steuerzeichen, was ein Dateiname nicht sollte.

Bitte geben Sie den Namen erneut ein.</translation>
    </message>
    <message>
        <source>The name “%1” holds a double quote (&quot;), which the file dialog would take for a list of names and so save under another.

Please choose a name without one.</source>
        <translation>Der Name „%1“ enthält ein doppeltes Anführungszeichen (&quot;), das der Dateidialog als Liste von Namen nähme und so unter einem anderen speicherte.

Bitte wählen Sie einen Namen ohne.</translation>
    </message>
    <message>
        <source>“%1” is a pattern of names (* and ? stand for any letters), not the name of a file.

Please type the file&apos;s own name.</source>
        <translation>„%1“ ist ein Namensmuster (* und ? stehen für beliebige Zeichen), nicht der Name einer Datei.

Bitte geben Sie den Namen der Datei selbst ein.</translation>
    </message>
</context>
<context>
    <name>CStudentFields</name>
    <message>
        <source>Student&apos;s name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>&amp;Student:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Cl&amp;ass:</source>
        <translation>&amp;Klasse:</translation>
    </message>
    <message>
        <source>On the lab report&apos;s first page, under its title</source>
        <translation>Auf der ersten Seite des Laborberichts, unter seinem Titel</translation>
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
        <translation>Beschleunigung der Last: a = 2h / t², ± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)</translation>
    </message>
    <message>
        <source>From the mean time: a = 2h / t², ± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)</source>
        <translation>Aus der mittleren Zeit: a = 2h / t², ± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)</translation>
    </message>
    <message>
        <source>ε (rad/s²)</source>
        <translation>ε (rad/s²)</translation>
    </message>
    <message>
        <source>Angular acceleration of the cross: ε = a / r, ± u(ε) = u(a) / r</source>
        <translation>Winkelbeschleunigung des Kreuzes: ε = a / r, ± u(ε) = u(a) / r</translation>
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
        <translation>Drehmoment des Fadens: M = m·r·(g − a), g = {g} m/s², ± u(M) = m·r·u(a)</translation>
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
        <translation>Trägheitsmoment aus dem Lauf: I = M / ε, ± u(I) = m·r²·g·u(a) / a²</translation>
    </message>
    <message>
        <source>I = M / ε, ± u(I) = m·r²·g·u(a) / a²</source>
        <translation>I = M / ε, ± u(I) = m·r²·g·u(a) / a²</translation>
    </message>
    <message>
        <source>I theory (kg·m²)</source>
        <translation>I Theorie (kg·m²)</translation>
    </message>
    <message>
        <source>I theory = 4·m0·R² + I0 = {4m0} kg · R² + {I0} kg·m², exact</source>
        <translation>I Theorie = 4·m0·R² + I0 = {4m0} kg · R² + {I0} kg·m², exakt</translation>
    </message>
    <message>
        <source>difference (%)</source>
        <translation>Differenz (%)</translation>
    </message>
    <message>
        <source>(I − I theory) / I theory · 100, ± u(I) / I theory · 100</source>
        <translation>(I − I Theorie) / I Theorie · 100, ± u(I) / I Theorie · 100</translation>
    </message>
    <message>
        <source>(I − I theory) / u(I): I agrees with theory within 2 u and differs beyond</source>
        <translation>(I − I Theorie) / u(I): I stimmt innerhalb von 2 u mit der Theorie überein und weicht darüber hinaus ab</translation>
    </message>
    <message>
        <source>I vs theory</source>
        <extracomment>The column of whether a run&apos;s or a series&apos; I agrees with theory.</extracomment>
        <translation>I gg. Theorie</translation>
    </message>
    <message>
        <source>run</source>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>The run&apos;s number, in the order of recording</source>
        <translation>Die Nummer des Laufs, in der Reihenfolge der Aufzeichnung</translation>
    </message>
    <message>
        <source>m (kg)</source>
        <translation>m (kg)</translation>
    </message>
    <message>
        <source>Mass of the cargo on the thread</source>
        <translation>Masse der Last am Faden</translation>
    </message>
    <message>
        <source>r (m)</source>
        <translation>r (m)</translation>
    </message>
    <message>
        <source>Radius of the pulley step the thread is wound on</source>
        <translation>Radius der Rollenstufe, auf die der Faden gewickelt ist</translation>
    </message>
    <message>
        <source>R (m)</source>
        <translation>R (m)</translation>
    </message>
    <message>
        <source>Distance of the rod weights from the axis</source>
        <translation>Abstand der Stangengewichte von der Achse</translation>
    </message>
    <message>
        <source>h (m)</source>
        <translation>h (m)</translation>
    </message>
    <message>
        <source>Height of the fall; blank without an accepted height of up to {hmax} cm; ± u(h), half a centimetre</source>
        <translation>Fallhöhe; leer ohne übernommene Höhe von bis zu {hmax} cm; ± u(h), ein halber Zentimeter</translation>
    </message>
    <message>
        <source>t (s)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>The stopwatch at STOP; ± u(t), the spread of your stopwatch against the light gate (from 3 valid runs with both times; 0.07 s, a typical reaction&apos;s, before)</source>
        <translation>Die Stoppuhr bei STOP; ± u(t), die Streuung Ihrer Stoppuhr gegenüber der Lichtschranke (ab 3 gültigen Läufen mit beiden Zeiten; davor 0,07 s, die einer typischen Reaktion)</translation>
    </message>
    <message>
        <source>light gate t (s)</source>
        <translation>Lichtschranke t (s)</translation>
    </message>
    <message>
        <source>When the falling cargo first reached the height marker; ± u(t) = 10 ms / √12 for the 10 ms steps it counts (it is 5 ms late on average, not subtracted)</source>
        <translation>Wann die fallende Last zuerst die Höhenmarke erreichte; ± u(t) = 10 ms / √12 für die 10-ms-Schritte, die sie zählt (sie meldet im Mittel 5 ms zu spät, nicht abgezogen)</translation>
    </message>
    <message>
        <source>validity</source>
        <translation>Gültigkeit</translation>
    </message>
    <message>
        <source>Whether the run counts for the analysis, and if not, why</source>
        <translation>Ob der Lauf für die Auswertung zählt, und falls nicht, warum</translation>
    </message>
    <message>
        <source>note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Your own remark on the run: double-click to edit</source>
        <translation>Ihre eigene Bemerkung zum Lauf: zum Bearbeiten doppelklicken</translation>
    </message>
    <message>
        <source>runs</source>
        <translation>Läufe</translation>
    </message>
    <message>
        <source>The runs of the series: valid runs with equal m, r, R and h</source>
        <translation>Die Läufe der Serie: gültige Läufe mit gleichem m, r, R und h</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Number of runs in the series</source>
        <translation>Anzahl der Läufe in der Serie</translation>
    </message>
    <message>
        <source>Height of the fall, ± u(h), half a centimetre: one marker for every repeat</source>
        <translation>Fallhöhe, ± u(h), ein halber Zentimeter: eine Marke für jede Wiederholung</translation>
    </message>
    <message>
        <source>mean t (s)</source>
        <translation>mittleres t (s)</translation>
    </message>
    <message>
        <source>Mean of the runs&apos; times, from the time source chosen above; ± u(t) = √((s² + u²) / n + u0²), the runs&apos; spread s and what differs from run to run in their own u(t) (your reaction) reduced by the n repeats, and what does not (the light gate&apos;s step, u0)</source>
        <translation>Mittelwert der Zeiten der Läufe, aus der oben gewählten Zeitquelle; ± u(t) = √((s² + u²) / n + u0²): die Streuung s der Läufe und das, was sich in ihrem eigenen u(t) von Lauf zu Lauf unterscheidet (Ihre Reaktion), durch die n Wiederholungen verringert, und das, was gleich bleibt (der Schritt der Lichtschranke, u0)</translation>
    </message>
    <message>
        <source>std. dev. t (s)</source>
        <translation>Std.-Abw. t (s)</translation>
    </message>
    <message>
        <source>Sample standard deviation of the runs&apos; times (n − 1); from 2 runs</source>
        <translation>Stichproben-Standardabweichung der Zeiten der Läufe (n − 1); ab 2 Läufen</translation>
    </message>
</context>
<context>
    <name>CUncertaintyText</name>
    <message>
        <source>agrees (%1)</source>
        <extracomment>A measured I against theory, %1 the deviation in standard uncertainties u, as &quot;+1.3 u&quot;.</extracomment>
        <translation>stimmt überein (%1)</translation>
    </message>
    <message>
        <source>differs (%1)</source>
        <translation>weicht ab (%1)</translation>
    </message>
    <message>
        <source>%1 lies within %2 u (fit %3)</source>
        <extracomment>%1 what theory expects, as &quot;I0 = 0.05 kg·m²&quot;; %2 how many standard uncertainties u; %3 the fit&apos;s deviation from it, as &quot;+1.3 u&quot;.</extracomment>
        <translation>%1 liegt innerhalb von %2 u (Anpassung %3)</translation>
    </message>
    <message>
        <source>%1 lies beyond %2 u (fit %3)</source>
        <translation>%1 liegt außerhalb von %2 u (Anpassung %3)</translation>
    </message>
    <message>
        <source>until %1 runs have both times, u(t) of a stopwatch time is %2, the typical spread of a stop by eye.</source>
        <extracomment>%1 how many runs it takes, %2 a time in seconds, as &quot;0.07 s&quot;.</extracomment>
        <translation>bis %1 Läufe beide Zeiten haben, ist u(t) einer Stoppuhrzeit %2, die typische Streuung eines Stopps nach Augenmaß.</translation>
    </message>
    <message>
        <source>Your stopwatch against the light gate: no valid run has both times yet; %1</source>
        <extracomment>%1 the sentence that begins &quot;until 3 runs have both times&quot;.</extracomment>
        <translation>Ihre Stoppuhr gegenüber der Lichtschranke: Noch kein gültiger Lauf hat beide Zeiten; %1</translation>
    </message>
    <message>
        <source>Your stopwatch against the light gate: early by %1 s on average over 1 run</source>
        <extracomment>%1 the mean delay in seconds, ± its uncertainty.</extracomment>
        <translation>Ihre Stoppuhr gegenüber der Lichtschranke: im Mittel %1 s zu früh über 1 Lauf</translation>
    </message>
    <message numerus="yes">
        <source>Your stopwatch against the light gate: early by %1 s on average over %n runs</source>
        <translation>
            <numerusform>Ihre Stoppuhr gegenüber der Lichtschranke: im Mittel %1 s zu früh über %n Lauf</numerusform>
            <numerusform>Ihre Stoppuhr gegenüber der Lichtschranke: im Mittel %1 s zu früh über %n Läufe</numerusform>
        </translation>
    </message>
    <message>
        <source>Your stopwatch against the light gate: late by %1 s on average over 1 run</source>
        <extracomment>%1 the mean delay in seconds, ± its uncertainty.</extracomment>
        <translation>Ihre Stoppuhr gegenüber der Lichtschranke: im Mittel %1 s zu spät über 1 Lauf</translation>
    </message>
    <message numerus="yes">
        <source>Your stopwatch against the light gate: late by %1 s on average over %n runs</source>
        <translation>
            <numerusform>Ihre Stoppuhr gegenüber der Lichtschranke: im Mittel %1 s zu spät über %n Lauf</numerusform>
            <numerusform>Ihre Stoppuhr gegenüber der Lichtschranke: im Mittel %1 s zu spät über %n Läufe</numerusform>
        </translation>
    </message>
    <message>
        <source>, standard deviation %1</source>
        <extracomment>Continues the sentence &quot;Your stopwatch against the light gate: late by ... s&quot;.</extracomment>
        <translation>, Standardabweichung %1</translation>
    </message>
    <message>
        <source>; so u(t) of a stopwatch time is %1.</source>
        <extracomment>Ends the sentence &quot;Your stopwatch against the light gate: late by ... s&quot;.</extracomment>
        <translation>; also ist u(t) einer Stoppuhrzeit %1.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>No help is installed for %1.</source>
        <extracomment>%1 the program&apos;s name.</extracomment>
        <translation>Für %1 ist keine Hilfe installiert.</translation>
    </message>
</context>
<context>
    <name>CWnd</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>RowReason</name>
    <message>
        <source>no cargo</source>
        <extracomment>Why a run does not count: no cargo hung on the thread at STOP.</extracomment>
        <translation>keine Last</translation>
    </message>
    <message>
        <source>cargo changed during the run</source>
        <translation>Last während des Laufs geändert</translation>
    </message>
    <message>
        <source>restarted during the run</source>
        <extracomment>&quot;New experiment&quot; was pressed during the run.</extracomment>
        <translation>während des Laufs neu gestartet</translation>
    </message>
    <message>
        <source>continued run</source>
        <extracomment>The run started without a reset, where an earlier run had left the cargo.</extracomment>
        <translation>fortgesetzter Lauf</translation>
    </message>
    <message>
        <source>not reached</source>
        <extracomment>STOP came before the cargo reached the height marker.</extracomment>
        <translation>nicht erreicht</translation>
    </message>
</context>
</TS>
