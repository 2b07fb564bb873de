<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>AfxMessageBox</name>
    <message>
        <source>Non correct radius value</source>
        <translation>Niepoprawna wartość promienia</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Kalvex Version 1.0</source>
        <translation>Kalvex wersja 1.0</translation>
    </message>
    <message>
        <source>Rotational dynamics lab</source>
        <extracomment>What the program is, under its name and version.</extracomment>
        <translation>Dynamika ruchu obrotowego</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Kalvex</source>
        <extracomment>The About box&apos;s title.</extracomment>
        <translation>O programie Kalvex</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Proszę podać liczbę.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Proszę podać liczbę od %1 do %2.</translation>
    </message>
</context>
<context>
    <name>CJournalEdits</name>
    <message>
        <source>Delete run %1</source>
        <translation>usunięcie pomiaru %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n runs</source>
        <translation>
            <numerusform>usunięcie %n pomiaru</numerusform>
            <numerusform>usunięcie %n pomiarów</numerusform>
            <numerusform>usunięcie %n pomiarów</numerusform>
        </translation>
    </message>
    <message>
        <source>Note on run %1</source>
        <translation>uwaga do pomiaru %1</translation>
    </message>
    <message>
        <source>Leave out run %1</source>
        <translation>pominięcie pomiaru %1</translation>
    </message>
    <message>
        <source>Take back run %1</source>
        <translation>przywrócenie pomiaru %1</translation>
    </message>
    <message>
        <source>New journal</source>
        <translation>nowy dziennik</translation>
    </message>
    <message>
        <source>Open %1</source>
        <extracomment>A step that Undo takes back: the journal&apos;s file %1 opened.</extracomment>
        <translation>otwarcie %1</translation>
    </message>
    <message>
        <source>Student&apos;s name</source>
        <translation>Imię i nazwisko ucznia</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasa</translation>
    </message>
</context>
<context>
    <name>CJournalExports</name>
    <message>
        <source>Save &amp;report as PDF...</source>
        <translation>Zapisz spr&amp;awozdanie jako PDF...</translation>
    </message>
    <message>
        <source>Save the lab report: the set-ups, the tables of runs and series, the plots with their fits and the formulas, as a PDF document</source>
        <translation>Zapisuje sprawozdanie z ćwiczenia: ustawienia, tabele pomiarów i serii, wykresy z dopasowanymi prostymi oraz wzory, jako dokument PDF</translation>
    </message>
    <message>
        <source>Save &amp;plot as...</source>
        <translation>Zapisz &amp;wykres jako...</translation>
    </message>
    <message>
        <source>Save the plot shown as a PNG image of %1 x %2 pixels or as an SVG drawing</source>
        <translation>Zapisuje widoczny wykres jako obraz PNG o wymiarach %1 x %2 pikseli albo jako rysunek SVG</translation>
    </message>
    <message>
        <source>Copy plo&amp;t</source>
        <translation>Kopiuj w&amp;ykres</translation>
    </message>
    <message>
        <source>Copy the plot shown as an image</source>
        <translation>Kopiuje widoczny wykres jako obraz</translation>
    </message>
    <message>
        <source>Save the lab report as PDF</source>
        <translation>Zapisz sprawozdanie jako PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Dokumenty PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Lab report</source>
        <translation>Sprawozdanie</translation>
    </message>
    <message>
        <source>Writing the lab report to %1...</source>
        <translation>Zapisywanie sprawozdania do %1...</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>Sprawozdanie</translation>
    </message>
    <message>
        <source>Save the plot</source>
        <translation>Zapisz wykres</translation>
    </message>
    <message>
        <source>PNG images (*.png);;SVG drawings (*.svg)</source>
        <translation>Obrazy PNG (*.png);;Rysunki SVG (*.svg)</translation>
    </message>
    <message>
        <source>The plot</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>%1 could not be written to %2:
%3</source>
        <translation>%1: nie udało się zapisać do %2:
%3</translation>
    </message>
</context>
<context>
    <name>CJournalFileBar</name>
    <message>
        <source>Lab journals (*.kalvex.csv);;CSV files (*.csv);;All files (*)</source>
        <extracomment>File dialog&apos;s filters: the patterns in parentheses stay as they are.</extracomment>
        <translation>Dzienniki laboratoryjne (*.kalvex.csv);;Pliki CSV (*.csv);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>&amp;New journal</source>
        <translation>&amp;Nowy dziennik</translation>
    </message>
    <message>
        <source>Start an empty journal, kept in the data folder; the file this one is on stays as it is (Ctrl+N)</source>
        <translation>Zaczyna pusty dziennik, przechowywany w folderze danych; plik obecnego dziennika pozostaje bez zmian (Ctrl+N)</translation>
    </message>
    <message>
        <source>&amp;Open journal...</source>
        <translation>&amp;Otwórz dziennik...</translation>
    </message>
    <message>
        <source>Work on a journal&apos;s file from now on, in place of this journal (Ctrl+O)</source>
        <translation>Otwiera plik dziennika, na którym odtąd toczy się praca zamiast na tym dzienniku (Ctrl+O)</translation>
    </message>
    <message>
        <source>Recent &amp;journals</source>
        <translation>Ostatnie &amp;dzienniki</translation>
    </message>
    <message>
        <source>The journals you opened or saved last</source>
        <translation>Ostatnio otwierane lub zapisywane dzienniki</translation>
    </message>
    <message>
        <source>Sa&amp;ve journal as...</source>
        <translation>Zapisz dziennik &amp;jako...</translation>
    </message>
    <message>
        <source>Save the journal in a file of your own and work on that file from now on: every change is saved there (Ctrl+S)</source>
        <translation>Zapisuje dziennik we własnym pliku, na którym odtąd toczy się praca: każda zmiana jest w nim zapisywana (Ctrl+S)</translation>
    </message>
    <message>
        <source>The kept journal could not be read (%1); it was set aside unchanged as %2.</source>
        <translation>Nie udało się odczytać przechowywanego dziennika (%1); odłożono go bez zmian jako %2.</translation>
    </message>
    <message>
        <source>The kept journal %1 could not be read (%2); it was left as it is.</source>
        <translation>Nie udało się odczytać przechowywanego dziennika %1 (%2); pozostawiono go bez zmian.</translation>
    </message>
    <message>
        <source>The journal %1 could not be read (%2); it was left as it is, and the kept journal came back instead.</source>
        <translation>Nie udało się odczytać dziennika %1 (%2); pozostawiono go bez zmian, a zamiast niego wrócił przechowywany dziennik.</translation>
    </message>
    <message>
        <source>The runs that the kept journal held, in no file of yours, were set aside unchanged as %1.</source>
        <translation>Pomiary z przechowywanego dziennika, których nie ma w żadnym własnym pliku, odłożono bez zmian jako %1.</translation>
    </message>
    <message>
        <source>This journal is read from %1, not kept there: %2. Its changes and new runs are in memory only; save them with Save journal as... before closing.</source>
        <translation>Ten dziennik jest odczytany z %1, ale nie jest tam przechowywany: %2. Jego zmiany i nowe pomiary są tylko w pamięci; przed zamknięciem należy je zapisać poleceniem „Zapisz dziennik jako...”.</translation>
    </message>
    <message>
        <source>This journal is not kept: %1. Its runs are in memory only; save them with Save journal as... before closing.</source>
        <translation>Ten dziennik nie jest przechowywany: %1. Jego pomiary są tylko w pamięci; przed zamknięciem należy je zapisać poleceniem „Zapisz dziennik jako...”.</translation>
    </message>
    <message>
        <source>The journal could not be kept in %1: %2. Its runs are safe in memory while the program runs, and each change tries again; Save journal as... writes them elsewhere.</source>
        <translation>Nie udało się przechować dziennika w %1: %2. Jego pomiary są bezpieczne w pamięci, dopóki program działa, a każda zmiana ponawia próbę; „Zapisz dziennik jako...” zapisze je gdzie indziej.</translation>
    </message>
    <message>
        <source>1 run came back from %1 as saved on %2 at %3.</source>
        <extracomment>%1 the file, %2 the day, %3 the time of day.</extracomment>
        <translation>Z %1 wrócił 1 pomiar, w stanie z chwili zapisu (%2, godz. %3).</translation>
    </message>
    <message numerus="yes">
        <source>%n runs came back from %1 as saved on %2 at %3.</source>
        <translation>
            <numerusform>Z %1 wrócił %n pomiar, w stanie z chwili zapisu (%2, godz. %3).</numerusform>
            <numerusform>Z %1 wróciły %n pomiary, w stanie z chwili zapisu (%2, godz. %3).</numerusform>
            <numerusform>Z %1 wróciło %n pomiarów, w stanie z chwili zapisu (%2, godz. %3).</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run came back from the journal as kept on %1 at %2.</source>
        <extracomment>The journal kept in the program&apos;s data folder; %1 the day, %2 the time of day.</extracomment>
        <translation>Z przechowywanego dziennika wrócił 1 pomiar, w stanie z chwili zapisu (%1, godz. %2).</translation>
    </message>
    <message numerus="yes">
        <source>%n runs came back from the journal as kept on %1 at %2.</source>
        <translation>
            <numerusform>Z przechowywanego dziennika wrócił %n pomiar, w stanie z chwili zapisu (%1, godz. %2).</numerusform>
            <numerusform>Z przechowywanego dziennika wróciły %n pomiary, w stanie z chwili zapisu (%1, godz. %2).</numerusform>
            <numerusform>Z przechowywanego dziennika wróciło %n pomiarów, w stanie z chwili zapisu (%1, godz. %2).</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run came back.</source>
        <translation>Wrócił 1 pomiar.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs came back.</source>
        <translation>
            <numerusform>Wrócił %n pomiar.</numerusform>
            <numerusform>Wróciły %n pomiary.</numerusform>
            <numerusform>Wróciło %n pomiarów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Start a new, empty journal? The 1 run of this one is in no file of yours: the kept journal in the data folder is emptied (Undo brings it back while the laboratory runs).</source>
        <translation>Zacząć nowy, pusty dziennik? Jedyny pomiar tego dziennika nie jest zapisany w żadnym własnym pliku: przechowywany dziennik w folderze danych zostanie opróżniony („Cofnij” przywróci ten pomiar, dopóki laboratorium działa).</translation>
    </message>
    <message numerus="yes">
        <source>Start a new, empty journal? The %n runs of this one are in no file of yours: the kept journal in the data folder is emptied (Undo brings them back while the laboratory runs).</source>
        <translation>
            <numerusform>Zacząć nowy, pusty dziennik? %n pomiar tego dziennika nie jest zapisany w żadnym własnym pliku: przechowywany dziennik w folderze danych zostanie opróżniony („Cofnij” przywróci go, dopóki laboratorium działa).</numerusform>
            <numerusform>Zacząć nowy, pusty dziennik? %n pomiary tego dziennika nie są zapisane w żadnym własnym pliku: przechowywany dziennik w folderze danych zostanie opróżniony („Cofnij” przywróci je, dopóki laboratorium działa).</numerusform>
            <numerusform>Zacząć nowy, pusty dziennik? %n pomiarów tego dziennika nie jest zapisanych w żadnym własnym pliku: przechowywany dziennik w folderze danych zostanie opróżniony („Cofnij” przywróci je, dopóki laboratorium działa).</numerusform>
        </translation>
    </message>
    <message>
        <source>Open a lab journal</source>
        <translation>Otwórz dziennik laboratoryjny</translation>
    </message>
    <message>
        <source>The journal could not be opened from %1:
%2

Nothing was loaded; the journal is as it was.</source>
        <translation>Nie udało się otworzyć dziennika z %1:
%2

Nic nie zostało wczytane; dziennik jest taki, jaki był.</translation>
    </message>
    <message>
        <source>No journal opened or saved yet</source>
        <translation>Nie otwarto ani nie zapisano jeszcze żadnego dziennika</translation>
    </message>
    <message>
        <source>Save the journal as</source>
        <translation>Zapisz dziennik jako</translation>
    </message>
    <message>
        <source>The journal could not be saved as %1:
%2</source>
        <translation>Nie udało się zapisać dziennika jako %1:
%2</translation>
    </message>
    <message>
        <source>Save the 1 run to a file before the laboratory closes?</source>
        <translation>Zapisać 1 pomiar do pliku przed zamknięciem laboratorium?</translation>
    </message>
    <message numerus="yes">
        <source>Save the %n runs to a file before the laboratory closes?</source>
        <translation>
            <numerusform>Zapisać %n pomiar do pliku przed zamknięciem laboratorium?</numerusform>
            <numerusform>Zapisać %n pomiary do pliku przed zamknięciem laboratorium?</numerusform>
            <numerusform>Zapisać %n pomiarów do pliku przed zamknięciem laboratorium?</numerusform>
        </translation>
    </message>
    <message>
        <source>They could not be kept in the data folder: %1. Discard loses them.</source>
        <translation>Nie udało się ich przechować w folderze danych: %1. „Odrzuć” oznacza ich utratę.</translation>
    </message>
</context>
<context>
    <name>CJournalFileDialog</name>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Nie znaleziono pliku.
Proszę sprawdzić, czy podano poprawną nazwę pliku.</translation>
    </message>
    <message>
        <source>%1
The folder %2 does not exist.
Please choose a folder that does.</source>
        <translation>%1
Folder %2 nie istnieje.
Proszę wybrać istniejący folder.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy zastąpić ten plik?</translation>
    </message>
</context>
<context>
    <name>CJournalLink</name>
    <message>
        <source>Lab &amp;journal...</source>
        <extracomment>The laboratory&apos;s window menu entry that shows the lab journal&apos;s window; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Dziennik laboratoryjny...</translation>
    </message>
</context>
<context>
    <name>CJournalPrompts</name>
    <message>
        <source>Lab journal</source>
        <translation>Dziennik laboratoryjny</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Zapisz...</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Odrzuć</translation>
    </message>
</context>
<context>
    <name>CJournalWindow</name>
    <message>
        <source>not kept</source>
        <extracomment>In the window&apos;s title, in place of a file&apos;s name.</extracomment>
        <translation>nieprzechowywany</translation>
    </message>
    <message>
        <source>kept journal</source>
        <translation>przechowywany dziennik</translation>
    </message>
    <message>
        <source>Lab journal - %1</source>
        <extracomment>The window&apos;s title; %1 the journal&apos;s file name.</extracomment>
        <translation>Dziennik laboratoryjny - %1</translation>
    </message>
    <message>
        <source>Analyse the time shown when STOP was pressed</source>
        <translation>Analiza czasu pokazanego w chwili naciśnięcia STOP</translation>
    </message>
    <message>
        <source>Light &amp;gate</source>
        <translation>&amp;Bramka optyczna</translation>
    </message>
    <message>
        <source>Analyse the time at which the cargo first reached the height marker</source>
        <translation>Analiza czasu, w którym obciążnik po raz pierwszy dotarł do znacznika wysokości</translation>
    </message>
    <message>
        <source>Time for the analysis:</source>
        <translation>Czas do analizy:</translation>
    </message>
    <message>
        <source>The note was not kept: with it the journal&apos;s notes would hold more than the %1 characters that they can hold in all.</source>
        <translation>Uwagi nie zachowano: razem z nią uwagi w dzienniku przekroczyłyby łączny limit %1 znaków.</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>Series of repeats</source>
        <translation>Serie powtórzeń</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Wykresy</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>&amp;Eksportuj CSV...</translation>
    </message>
    <message>
        <source>Save the table of runs as a CSV file</source>
        <translation>Zapisuje tabelę pomiarów jako plik CSV</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Copy the table of runs as tab-separated text (Ctrl+C)</source>
        <translation>Kopiuje tabelę pomiarów jako tekst rozdzielany tabulatorami (Ctrl+C)</translation>
    </message>
    <message>
        <source>About and l&amp;icence</source>
        <translation>O programie i &amp;licencja</translation>
    </message>
    <message>
        <source>The program&apos;s version and licence, in the handbook</source>
        <translation>Wersja i licencja programu, w podręczniku</translation>
    </message>
    <message>
        <source>&amp;Delete selected rows</source>
        <translation>&amp;Usuń zaznaczone wiersze</translation>
    </message>
    <message>
        <source>Remove the selected runs from the journal (Delete)</source>
        <translation>Usuwa zaznaczone pomiary z dziennika (Delete)</translation>
    </message>
    <message>
        <source>&amp;Leave out...</source>
        <translation>Po&amp;miń...</translation>
    </message>
    <message>
        <source>Leave the selected runs out of the analysis, for a reason you give</source>
        <translation>Pomija zaznaczone pomiary w analizie, z podanego powodu</translation>
    </message>
    <message>
        <source>Ta&amp;ke back</source>
        <translation>P&amp;rzywróć</translation>
    </message>
    <message>
        <source>Let the selected runs count again: those you left out, and those stopped before the cargo reached the marker</source>
        <translation>Sprawia, że zaznaczone pomiary znów się liczą: pominięte oraz zatrzymane, zanim obciążnik dotarł do znacznika</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Take back the last change (Ctrl+Z)</source>
        <translation>Cofa ostatnią zmianę (Ctrl+Z)</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Make the change taken back again (Ctrl+Shift+Z)</source>
        <translation>Ponawia cofniętą zmianę (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>No runs yet: each STOP in the laboratory adds one.</source>
        <translation>Brak pomiarów: każdy STOP w laboratorium dodaje jeden.</translation>
    </message>
    <message>
        <source>No runs yet</source>
        <translation>Brak pomiarów</translation>
    </message>
    <message>
        <source>1 run, %1 valid</source>
        <translation>1 pomiar, ważnych: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n runs, %1 valid</source>
        <extracomment>The runs of the journal and how many of them count.</extracomment>
        <translation>
            <numerusform>%n pomiar, ważnych: %1</numerusform>
            <numerusform>%n pomiary, ważnych: %1</numerusform>
            <numerusform>%n pomiarów, ważnych: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The window&apos;s status line: how many runs, then where their changes are saved.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>in memory only, not kept</source>
        <translation>tylko w pamięci, nieprzechowywany</translation>
    </message>
    <message>
        <source>the last change is not saved (see above)</source>
        <translation>ostatnia zmiana nie jest zapisana (zob. wyżej)</translation>
    </message>
    <message>
        <source>every change is saved in %1</source>
        <translation>każda zmiana jest zapisywana w %1</translation>
    </message>
    <message>
        <source>changed since the last export</source>
        <translation>zmieniony od ostatniego eksportu</translation>
    </message>
    <message>
        <source>exported</source>
        <translation>wyeksportowany</translation>
    </message>
    <message>
        <source>kept in the data folder, in no file of yours</source>
        <translation>przechowywany w folderze danych, nie we własnym pliku</translation>
    </message>
    <message>
        <source>kept in the data folder</source>
        <translation>przechowywany w folderze danych</translation>
    </message>
    <message>
        <source>Undo %1 (Ctrl+Z)</source>
        <extracomment>%1 the step to be undone, as &quot;Delete run 3&quot;.</extracomment>
        <translation>Cofnij: %1 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo %1 (Ctrl+Shift+Z)</source>
        <translation>Ponów: %1 (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>CSV, decimal point (*.csv)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is.</extracomment>
        <translation>CSV, kropka dziesiętna (*.csv)</translation>
    </message>
    <message>
        <source>CSV for decimal-comma spreadsheets, semicolons (*.csv)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is.</extracomment>
        <translation>CSV dla arkuszy z przecinkiem dziesiętnym, średniki (*.csv)</translation>
    </message>
    <message>
        <source>Export the journal as CSV</source>
        <translation>Eksportuj dziennik jako CSV</translation>
    </message>
    <message>
        <source>The journal could not be written to %1:
%2</source>
        <translation>Nie udało się zapisać dziennika do %1:
%2</translation>
    </message>
    <message>
        <source>Why is run %1 left out of the analysis?</source>
        <translation>Dlaczego pomiar %1 jest pomijany w analizie?</translation>
    </message>
    <message numerus="yes">
        <source>Why are these %n runs left out of the analysis?</source>
        <translation>
            <numerusform>Dlaczego ten %n pomiar jest pomijany w analizie?</numerusform>
            <numerusform>Dlaczego te %n pomiary są pomijane w analizie?</numerusform>
            <numerusform>Dlaczego tych %n pomiarów jest pomijanych w analizie?</numerusform>
        </translation>
    </message>
    <message>
        <source>The reason was not kept: with it the journal&apos;s notes and reasons would hold more than the %1 characters that they can hold in all.</source>
        <translation>Powodu nie zachowano: razem z nim uwagi i powody w dzienniku przekroczyłyby łączny limit %1 znaków.</translation>
    </message>
    <message>
        <source>Stop&amp;watch</source>
        <translation>&amp;Stoper</translation>
    </message>
    <message>
        <source>S&amp;how calculations</source>
        <translation>Pokaż oblic&amp;zenia</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Opens the handbook; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>Pomo&amp;c</translation>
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
        <translation>STOP</translation>
    </message>
    <message>
        <source>time, s</source>
        <extracomment>Above the stopwatch&apos;s field: the time of the fall in seconds.</extracomment>
        <translation>czas, s</translation>
    </message>
    <message>
        <source>Set the R value using the slider</source>
        <extracomment>Above the slider that sets R, the distance of the four rod weights from the axis.</extracomment>
        <translation>Ustaw R suwakiem</translation>
    </message>
    <message>
        <source>R, m</source>
        <extracomment>Above the field of R in metres, the distance of the rod weights from the axis.</extracomment>
        <translation>R, m</translation>
    </message>
    <message>
        <source>Set of cargoes</source>
        <extracomment>Title of the group of the five slotted weights that hang on the thread.</extracomment>
        <translation>Obciążniki</translation>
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
        <translation>Masa obciążników, kg</translation>
    </message>
    <message>
        <source>The choice of the pulley</source>
        <extracomment>Title of the group of the two steps of the pulley that the thread is wound on.</extracomment>
        <translation>Wybór krążka</translation>
    </message>
    <message>
        <source>Small pulley</source>
        <extracomment>The pulley&apos;s small step, radius 0.02 m.</extracomment>
        <translation>Mały</translation>
    </message>
    <message>
        <source>Big pulley</source>
        <extracomment>The pulley&apos;s big step, radius 0.04 m.</extracomment>
        <translation>Duży</translation>
    </message>
    <message>
        <source>New experiment</source>
        <extracomment>Puts the cross, the pulley and the cargo back to the start of a fall.</extracomment>
        <translation>Nowy pomiar</translation>
    </message>
    <message>
        <source>Kalvex pendulum</source>
        <extracomment>The laboratory&apos;s title: the program&apos;s name, as the desktop&apos;s menu shows it.</extracomment>
        <translation>Wahadło Kalvex</translation>
    </message>
    <message>
        <source>&amp;About Kalvex...</source>
        <extracomment>The window menu&apos;s entry that opens the About box; &amp; marks the letter that chooses it.</extracomment>
        <translation>&amp;O programie Kalvex...</translation>
    </message>
    <message>
        <source>Picture of the apparatus</source>
        <extracomment>What a screen reader calls the laboratory&apos;s picture of the cross, the pulley and the cargo.</extracomment>
        <translation>Obraz przyrządu</translation>
    </message>
    <message>
        <source>Right click or Shift+F10: the window menu, with the lab journal (Ctrl+J)</source>
        <extracomment>The tool tip of the picture; the keys named as the language&apos;s keyboards name them.</extracomment>
        <translation>Prawy przycisk myszy lub Shift+F10: menu okna z dziennikiem laboratoryjnym (Ctrl+J)</translation>
    </message>
</context>
<context>
    <name>CLabReport</name>
    <message>
        <source>the stopwatch&apos;s times, read at STOP (t)</source>
        <translation>czasy ze stopera, odczytane przy STOP (t)</translation>
    </message>
    <message>
        <source>the light gate&apos;s times, when the cargo first reached the height marker (light gate t)</source>
        <translation>czasy bramki optycznej, gdy obciążnik po raz pierwszy dotarł do znacznika wysokości (t bramki)</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 pomiar</translation>
    </message>
    <message>
        <source>Lab report: the moment of inertia of a cross pendulum</source>
        <translation>Sprawozdanie: moment bezwładności wahadła krzyżowego</translation>
    </message>
    <message>
        <source>Kalvex pendulum, made on %1 at %2.</source>
        <extracomment>%1 the day, %2 the time of day the report was made.</extracomment>
        <translation>Wahadło Kalvex, sporządzono: %1, godz. %2.</translation>
    </message>
    <message>
        <source>%1, %2 valid, in %3. The analysis takes %4.</source>
        <extracomment>%1 the runs, as &quot;12 runs&quot;; %2 how many of them count; %3 the series, as &quot;3 series&quot;; %4 the times that the analysis takes.</extracomment>
        <translation>%1, w tym ważnych: %2 (%3). Do analizy brane są %4.</translation>
    </message>
    <message>
        <source>The apparatus: g = %1 m/s², the four rod weights together 4·m0 = %2 kg, the cross without them I0 = %3 kg·m².</source>
        <translation>Przyrząd: g = %1 m/s², cztery ciężarki na prętach razem 4·m0 = %2 kg, krzyżak bez nich I0 = %3 kg·m².</translation>
    </message>
    <message>
        <source>the spread of the stopwatch against the light gate over %1</source>
        <translation>rozrzut stopera względem bramki optycznej (%1)</translation>
    </message>
    <message>
        <source>the typical spread of a stop by eye, until %1 runs have both times</source>
        <translation>typowy rozrzut zatrzymania na oko, dopóki liczba pomiarów z oboma czasami nie osiągnie %1</translation>
    </message>
    <message>
        <source>Every measured number is given ± its standard uncertainty u, and the values derived from it by first-order propagation (section 6). u(h) = %1 m: the marker is set by whole centimetres. u(t) = %2 s for a stopwatch time, %3. u(t) = %4 s for a light gate time: the model&apos;s 10 ms step / √12; the gate is late by %5 s on average, which is stated here and not subtracted. m, r, R, g, 4·m0 and I0 are exact. A value &quot;agrees&quot; with theory within %6 u of it and &quot;differs&quot; beyond.</source>
        <translation>Każda zmierzona liczba jest podana ± jej niepewność standardowa u, podobnie jak wartości z niej wyprowadzone, których niepewność daje propagacja pierwszego rzędu (rozdział 6). u(h) = %1 m: znacznik ustawia się co pełny centymetr. u(t) = %2 s dla czasu ze stopera, %3. u(t) = %4 s dla czasu bramki optycznej: krok modelu 10 ms / √12; bramka spóźnia się średnio o %5 s, co jest tu podane, a nie odejmowane. m, r, R, g, 4·m0 i I0 są dokładne. Wartość jest „zgodna” z teorią w granicach %6 u od niej, a „niezgodna” poza nimi.</translation>
    </message>
    <message>
        <source>1. The set-up of each series</source>
        <translation>1. Ustawienie każdej serii</translation>
    </message>
    <message>
        <source>No series: no run counts for the analysis.</source>
        <translation>Brak serii: żaden pomiar nie liczy się do analizy.</translation>
    </message>
    <message>
        <source>A series holds the valid runs with equal cargo mass m, pulley radius r, distance R of the rod weights and height h.</source>
        <translation>Seria obejmuje ważne pomiary o tej samej masie obciążnika m, promieniu krążka r, odległości R ciężarków na prętach i wysokości h.</translation>
    </message>
    <message>
        <source>series</source>
        <translation>seria</translation>
    </message>
    <message>
        <source>2. The runs</source>
        <translation>2. Pomiary</translation>
    </message>
    <message>
        <source>Every run that STOP ended, in the order of recording. A run counts when it started at rest at the 0 mark and nothing was changed on the way; the others are grey, with the reason, and left out of the series and the plots.</source>
        <translation>Każdy pomiar zakończony przyciskiem STOP, w kolejności zapisu. Pomiar się liczy, gdy zaczął się od spoczynku przy kresce 0 i po drodze niczego nie zmieniono; pozostałe są szare, z podanym powodem, i pominięte w seriach i na wykresach.</translation>
    </message>
    <message>
        <source>Each run&apos;s readings have the same standard uncertainties: u(h) = %1 m, u(t) = %2 s for the stopwatch and %3 s for the light gate.</source>
        <translation>Odczyty każdego pomiaru mają te same niepewności standardowe: u(h) = %1 m, u(t) = %2 s dla stopera i %3 s dla bramki optycznej.</translation>
    </message>
    <message>
        <source>The values derived from each run</source>
        <translation>Wartości wyprowadzone z każdego pomiaru</translation>
    </message>
    <message>
        <source>The journal holds %1 runs: these tables list the last %2, runs %3 to %4, and leave out the first %5. The journal&apos;s CSV file (&quot;Export CSV...&quot;) holds every run, and the series and the plots below take every valid run.</source>
        <translation>Liczba pomiarów w dzienniku: %1. Te tabele podają ostatnie %2 z nich (pomiary od %3 do %4) i pomijają pierwsze %5. Plik CSV dziennika („Eksportuj CSV...”) zawiera każdy pomiar, a serie i wykresy poniżej biorą pod uwagę każdy ważny pomiar.</translation>
    </message>
    <message>
        <source>A note of more than %1 characters shows its first ones and its length; the journal and its CSV file keep it whole.</source>
        <translation>Uwaga dłuższa niż %1 znaków pokazuje swoje pierwsze znaki i długość; dziennik i jego plik CSV przechowują ją w całości.</translation>
    </message>
    <message>
        <source>The journal&apos;s runs form %1 series: these tables list the first %2 and leave out %3, which the journal window&apos;s table of series of repeats lists; the plots take every series.</source>
        <translation>Liczba serii utworzonych przez pomiary dziennika: %1. Te tabele podają pierwsze %2 i pomijają pozostałe %3, które wymienia tabela serii powtórzeń w oknie dziennika; wykresy biorą pod uwagę każdą serię.</translation>
    </message>
    <message>
        <source>3. The series: means and deviations</source>
        <translation>3. Serie: średnie i odchylenia</translation>
    </message>
    <message>
        <source>No series.</source>
        <translation>Brak serii.</translation>
    </message>
    <message>
        <source>The mean time of each series ± its standard uncertainty and the sample standard deviation of its times, and the values derived from the mean time ± theirs.</source>
        <translation>Średni czas każdej serii ± jego niepewność standardowa i odchylenie standardowe z próby jej czasów oraz wartości wyprowadzone ze średniego czasu ± ich niepewności.</translation>
    </message>
    <message>
        <source>The values derived from each series&apos; mean time</source>
        <translation>Wartości wyprowadzone ze średniego czasu każdej serii</translation>
    </message>
    <message>
        <source>4. The stopwatch against the light gate</source>
        <translation>4. Stoper a bramka optyczna</translation>
    </message>
    <message>
        <source>The delay of each run is its stopwatch time less its light gate time. Its spread is the u(t) of each stopwatch time, which a series&apos; mean reduces. Its mean is a bias that no repeat removes: a late stop makes t long, a small and I large, by about 2 × delay / t.</source>
        <translation>Opóźnienie każdego pomiaru to jego czas ze stopera minus czas bramki optycznej. Rozrzut opóźnienia to u(t) każdego czasu ze stopera, które średnia serii zmniejsza. Średnie opóźnienie to błąd systematyczny, którego żadne powtórzenie nie usuwa: spóźnione zatrzymanie wydłuża t, zaniża a i zawyża I, o około 2 × opóźnienie / t.</translation>
    </message>
    <message>
        <source>This analysis takes the light gate&apos;s times, which the delay does not touch.</source>
        <translation>Ta analiza bierze czasy bramki optycznej, na które opóźnienie nie wpływa.</translation>
    </message>
    <message>
        <source>Here it moves I by %1 % for the series of the shortest mean time (%2 s) and by %3 % for that of the longest (%4 s), were the analysis the stopwatch&apos;s: the short falls most, which lifts the intercept of I against R².</source>
        <translation>Gdyby analiza brała czasy ze stopera, opóźnienie zmieniłoby tu I o %1 % dla serii o najkrótszym średnim czasie (%2 s) i o %3 % dla serii o najdłuższym (%4 s): najbardziej cierpią krótkie spadki, co podnosi wyraz wolny wykresu I w zależności od R².</translation>
    </message>
    <message>
        <source>5. The plots</source>
        <translation>5. Wykresy</translation>
    </message>
    <message>
        <source>Each point is a series, with error bars of ± its standard uncertainty (a bar smaller than the point hides behind it; on ε against M one slanted bar, as both come from one a). The points of series that share the settings a plot holds fixed form a line, and the weighted least-squares line through them, each point weighed by 1 / u², is drawn from 0 to the last point. Under each plot: the slope and the intercept ± their standard uncertainties, whether the theory lies within 2 u of them, and χ² per degree of freedom.</source>
        <translation>Każdy punkt to seria, ze słupkami niepewności ± jej niepewność standardowa (słupek mniejszy niż punkt chowa się za nim; na wykresie ε w zależności od M jeden ukośny słupek, bo obie wartości pochodzą z jednego a). Punkty serii o tych samych ustawieniach, które wykres trzyma stałe, tworzą linię, a prosta dopasowana do nich ważoną metodą najmniejszych kwadratów, każdy punkt z wagą 1 / u², jest narysowana od 0 do ostatniego punktu. Pod każdym wykresem: współczynnik kierunkowy i wyraz wolny ± ich niepewności standardowe, informacja, czy teoria leży w granicach 2 u od nich, oraz χ² na stopień swobody.</translation>
    </message>
    <message>
        <source>6. The formulas</source>
        <translation>6. Wzory</translation>
    </message>
    <message>
        <source>&lt;b&gt;mean t&lt;/b&gt; of a series of n runs: (t1 + … + tn) / n; its &lt;b&gt;std. dev. t&lt;/b&gt;: s = √(Σ (ti − mean t)² / (n − 1)), from 2 runs; its &lt;b&gt;u(mean t)&lt;/b&gt;: √((s² + u(t)²) / n) for the stopwatch, whose u(t) differs from run to run, and √(s² / n + u(t)²) for the light gate, whose step every repeat has alike. A series&apos; derived values come from its mean time.</source>
        <extracomment>Rich text: keep the tags &lt;b&gt; and &lt;/b&gt; around the quantities&apos; names.</extracomment>
        <translation>&lt;b&gt;średnie t&lt;/b&gt; serii n pomiarów: (t1 + … + tn) / n; jej &lt;b&gt;odch. std. t&lt;/b&gt;: s = √(Σ (ti − średnie t)² / (n − 1)), od 2 pomiarów; jej &lt;b&gt;u(średnie t)&lt;/b&gt;: √((s² + u(t)²) / n) dla stopera, którego u(t) różni się od pomiaru do pomiaru, i √(s² / n + u(t)²) dla bramki optycznej, której krok jest taki sam w każdym powtórzeniu. Wartości wyprowadzone serii pochodzą z jej średniego czasu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fitted line&lt;/b&gt; y = slope · x + intercept through n points, each weighed by w = 1 / u², u² = u(y)² + slope² · u(x)² − 2 · slope · ρ · u(x) · u(y) (ρ = −1 for ε and M, which come from one a; 0 otherwise), the slope found by iterating: with the weighted means x̄ and ȳ, slope = Σ w (x − x̄)(y − ȳ) / Σ w (x − x̄)², intercept = ȳ − slope · x̄; u(slope) = 1 / √(Σ w (x − x̄)²), u(intercept) = √(1 / Σ w + x̄² / Σ w (x − x̄)²); χ²/ν = Σ w (y − intercept − slope · x)² / (n − 2), from 3 points.</source>
        <extracomment>Rich text: keep the tags &lt;b&gt; and &lt;/b&gt;.</extracomment>
        <translation>&lt;b&gt;Dopasowana prosta&lt;/b&gt; y = A · x + B (A – współczynnik kierunkowy, B – wyraz wolny) przez n punktów, każdy z wagą w = 1 / u², u² = u(y)² + A² · u(x)² − 2 · A · ρ · u(x) · u(y) (ρ = −1 dla ε i M, które pochodzą z jednego a; w pozostałych przypadkach 0), przy czym A wyznacza się iteracyjnie: ze średnimi ważonymi x̄ i ȳ A = Σ w (x − x̄)(y − ȳ) / Σ w (x − x̄)², B = ȳ − A · x̄; u(A) = 1 / √(Σ w (x − x̄)²), u(B) = √(1 / Σ w + x̄² / Σ w (x − x̄)²); χ²/ν = Σ w (y − B − A · x)² / (n − 2), od 3 punktów.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Against theory&lt;/b&gt;: (value − theory) / u, where u is the value&apos;s standard uncertainty: it agrees within 2 u and differs beyond.</source>
        <extracomment>Rich text: keep the tags &lt;b&gt; and &lt;/b&gt;.</extracomment>
        <translation>&lt;b&gt;Porównanie z teorią&lt;/b&gt;: (wartość − teoria) / u, gdzie u to niepewność standardowa wartości: wartość jest zgodna w granicach 2 u, a niezgodna poza nimi.</translation>
    </message>
    <message>
        <source>Lab report, %1</source>
        <translation>Sprawozdanie, %1</translation>
    </message>
    <message>
        <source>Student:</source>
        <translation>Uczeń:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Klasa:</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n pomiar</numerusform>
            <numerusform>%n pomiary</numerusform>
            <numerusform>%n pomiarów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n series</source>
        <translation>
            <numerusform>%n seria</numerusform>
            <numerusform>%n serie</numerusform>
            <numerusform>%n serii</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CNoteEditorDelegate</name>
    <message>
        <source>A note holds at most %1 characters</source>
        <translation>Uwaga może mieć najwyżej %1 znaków</translation>
    </message>
</context>
<context>
    <name>CPlotChart</name>
    <message>
        <source>The chart shows %1 of the plot&apos;s %2 lines, those with a fit first.</source>
        <translation>Wykres pokazuje %1 z %2 linii, najpierw te z dopasowaniem.</translation>
    </message>
    <message>
        <source>A line of more than %1 points shows %1 of them, spread over it; its fit is of them all.</source>
        <translation>Linia z ponad %1 punktów pokazuje %1 z nich, rozłożonych na całej jej długości; jej dopasowanie obejmuje wszystkie.</translation>
    </message>
    <message>
        <source>One point, no line: %1</source>
        <extracomment>%1 the series whose settings make a line of one point.</extracomment>
        <translation>Jeden punkt, brak linii: %1</translation>
    </message>
    <message>
        <source>Points too close together in %1 for a line: %2</source>
        <extracomment>%1 the plot&apos;s x axis, %2 the lines whose points are too close together in it.</extracomment>
        <translation>Punkty zbyt blisko siebie na osi %1, by wyznaczyć prostą: %2</translation>
    </message>
</context>
<context>
    <name>CPlotExport</name>
    <message>
        <source>A plot of the Kalvex pendulum&apos;s lab journal</source>
        <translation>Wykres z dziennika laboratoryjnego wahadła Kalvex</translation>
    </message>
    <message>
        <source>A plot is saved as a PNG image (.png) or an SVG drawing (.svg): give the name one of these endings.</source>
        <translation>Wykres zapisuje się jako obraz PNG (.png) albo rysunek SVG (.svg): proszę nadać nazwie jedno z tych rozszerzeń.</translation>
    </message>
</context>
<context>
    <name>CPlotPage</name>
    <message>
        <source>Fitted lines</source>
        <translation>Dopasowane proste</translation>
    </message>
</context>
<context>
    <name>CPlotText</name>
    <message>
        <source>unweighted: a point has no uncertainty</source>
        <extracomment>Follows a fit&apos;s slope and intercept, after &quot;; &quot;.</extracomment>
        <translation>bez wag: jeden z punktów nie ma niepewności</translation>
    </message>
    <message>
        <source>standard errors from 3 points on</source>
        <translation>błędy standardowe od 3 punktów</translation>
    </message>
    <message>
        <source>χ²/ν from 3 points on</source>
        <extracomment>Follows a fit&apos;s slope and intercept: χ²/ν is chi-squared per degree of freedom.</extracomment>
        <translation>χ²/ν od 3 punktów</translation>
    </message>
    <message>
        <source>slope %1 kg, %2; intercept %3 kg·m², %4</source>
        <extracomment>%1 the slope, %2 how it compares with theory, %3 the intercept, %4 how it compares.</extracomment>
        <translation>współczynnik kierunkowy %1 kg, %2; wyraz wolny %3 kg·m², %4</translation>
    </message>
    <message>
        <source>slope 1/I = %1 1/(kg·m²), %2, so I = %3 kg·m²; intercept %4 rad/s²</source>
        <translation>współczynnik kierunkowy 1/I = %1 1/(kg·m²), %2, więc I = %3 kg·m²; wyraz wolny %4 rad/s²</translation>
    </message>
    <message>
        <source>1/I theory</source>
        <translation>1/I teor.</translation>
    </message>
    <message>
        <source>slope a/2 = %1 m/s², %2, so a = %3 m/s²; intercept %4 m</source>
        <translation>współczynnik kierunkowy a/2 = %1 m/s², %2, więc a = %3 m/s²; wyraz wolny %4 m</translation>
    </message>
    <message>
        <source>a/2 theory</source>
        <translation>a/2 teor.</translation>
    </message>
    <message>
        <source>I against R²</source>
        <extracomment>A plot&apos;s title: I on the y axis, R² on the x axis.</extracomment>
        <translation>I w zależności od R²</translation>
    </message>
    <message>
        <source>ε against M</source>
        <translation>ε w zależności od M</translation>
    </message>
    <message>
        <source>h against t²</source>
        <translation>h w zależności od t²</translation>
    </message>
    <message>
        <source>Too few points for this plot. Each point is a series of valid runs with equal m, r, R and h; a line needs at least two points at different R with the same m, r and h.</source>
        <translation>Za mało punktów dla tego wykresu. Każdy punkt to seria ważnych pomiarów o tych samych m, r, R i h; linia wymaga co najmniej dwóch punktów o różnych R przy tych samych m, r i h.</translation>
    </message>
    <message>
        <source>Too few points for this plot. Each point is a series of valid runs with equal m, r, R and h; a line needs at least two points at different torques (another cargo or pulley) with the same R.</source>
        <translation>Za mało punktów dla tego wykresu. Każdy punkt to seria ważnych pomiarów o tych samych m, r, R i h; linia wymaga co najmniej dwóch punktów o różnych momentach siły (inny obciążnik lub krążek) przy tym samym R.</translation>
    </message>
    <message>
        <source>Too few points for this plot. Each point is a series of valid runs with equal m, r, R and h; a line needs at least two points at different heights with the same m, r and R.</source>
        <translation>Za mało punktów dla tego wykresu. Każdy punkt to seria ważnych pomiarów o tych samych m, r, R i h; linia wymaga co najmniej dwóch punktów na różnych wysokościach przy tych samych m, r i R.</translation>
    </message>
</context>
<context>
    <name>CReactionTimeLabel</name>
    <message>
        <source>Your delay is t − light gate t of each valid run that has both. Its mean is a bias: it makes every stopwatch time long, a small and I large. Its spread is u(t) of one stopwatch time. The handbook (F1) explains both.</source>
        <translation>Opóźnienie to t − t bramki każdego ważnego pomiaru, który ma oba czasy. Jego średnia to błąd systematyczny: wydłuża każdy czas ze stopera, zaniża a i zawyża I. Jego rozrzut to u(t) pojedynczego czasu ze stopera. Podręcznik (F1) wyjaśnia jedno i drugie.</translation>
    </message>
</context>
<context>
    <name>CReportPrinter</name>
    <message>
        <source>The report was laid out on no page.</source>
        <translation>Sprawozdania nie rozmieszczono na żadnej stronie.</translation>
    </message>
    <message>
        <source>The PDF writer did not start.</source>
        <translation>Moduł zapisu PDF nie uruchomił się.</translation>
    </message>
    <message>
        <source>The PDF writer did not start page %1.</source>
        <translation>Moduł zapisu PDF nie rozpoczął strony %1.</translation>
    </message>
    <message>
        <source>The PDF writer did not finish the document.</source>
        <translation>Moduł zapisu PDF nie ukończył dokumentu.</translation>
    </message>
</context>
<context>
    <name>CReportText</name>
    <message numerus="yes">
        <source>… (%n characters in all)</source>
        <extracomment>After the first characters of a long note in the lab report.</extracomment>
        <translation>
            <numerusform>… (łącznie %n znak)</numerusform>
            <numerusform>… (łącznie %n znaki)</numerusform>
            <numerusform>… (łącznie %n znaków)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… (%n runs)</source>
        <extracomment>After the first numbers of a long list of runs.</extracomment>
        <translation>
            <numerusform>… (%n pomiar)</numerusform>
            <numerusform>… (%n pomiary)</numerusform>
            <numerusform>… (%n pomiarów)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRunCells</name>
    <message>
        <source>taken in, not reached</source>
        <extracomment>A run stopped before the cargo reached the height marker, which the student counts.</extracomment>
        <translation>przywrócony, nie osiągnięto</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>ważny</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <extracomment>%1 the student&apos;s own reason for leaving the run out of the analysis.</extracomment>
        <translation>pominięty: %1</translation>
    </message>
    <message>
        <source>not reached</source>
        <extracomment>The light gate&apos;s time of a run stopped before the cargo reached the height marker.</extracomment>
        <translation>nie osiągnięto</translation>
    </message>
</context>
<context>
    <name>CSaveFileDialog</name>
    <message>
        <source>The name holds a line break, a tab or another control character, which a file name should not.

Please type the name again.</source>
        <translation>Nazwa zawiera znak nowego wiersza, tabulator lub inny znak sterujący, których nazwa pliku nie powinna zawierać.

Proszę wpisać nazwę ponownie.</translation>
    </message>
    <message>
        <source>The name “%1” holds a double quote (&quot;), which the file dialog would take for a list of names and so save under another.

Please choose a name without one.</source>
        <translation>Nazwa „%1” zawiera cudzysłów prosty (&quot;), który okno wyboru pliku wzięłoby za listę nazw i przez to zapisało plik pod inną nazwą.

Proszę wybrać nazwę bez cudzysłowu.</translation>
    </message>
    <message>
        <source>“%1” is a pattern of names (* and ? stand for any letters), not the name of a file.

Please type the file&apos;s own name.</source>
        <translation>„%1” to wzorzec nazw (* i ? zastępują dowolne znaki), a nie nazwa pliku.

Proszę wpisać właściwą nazwę pliku.</translation>
    </message>
</context>
<context>
    <name>CStudentFields</name>
    <message>
        <source>Student&apos;s name</source>
        <translation>Imię i nazwisko ucznia</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasa</translation>
    </message>
    <message>
        <source>&amp;Student:</source>
        <translation>&amp;Uczeń:</translation>
    </message>
    <message>
        <source>Cl&amp;ass:</source>
        <translation>&amp;Klasa:</translation>
    </message>
    <message>
        <source>On the lab report&apos;s first page, under its title</source>
        <translation>Na pierwszej stronie sprawozdania, pod tytułem</translation>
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
        <translation>Przyspieszenie obciążnika: a = 2h / t², ± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)</translation>
    </message>
    <message>
        <source>From the mean time: a = 2h / t², ± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)</source>
        <translation>Ze średniego czasu: a = 2h / t², ± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)</translation>
    </message>
    <message>
        <source>ε (rad/s²)</source>
        <translation>ε (rad/s²)</translation>
    </message>
    <message>
        <source>Angular acceleration of the cross: ε = a / r, ± u(ε) = u(a) / r</source>
        <translation>Przyspieszenie kątowe krzyżaka: ε = a / r, ± u(ε) = u(a) / r</translation>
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
        <translation>Moment siły naciągu nici: M = m·r·(g − a), g = {g} m/s², ± u(M) = m·r·u(a)</translation>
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
        <translation>Moment bezwładności z pomiaru: I = M / ε, ± u(I) = m·r²·g·u(a) / a²</translation>
    </message>
    <message>
        <source>I = M / ε, ± u(I) = m·r²·g·u(a) / a²</source>
        <translation>I = M / ε, ± u(I) = m·r²·g·u(a) / a²</translation>
    </message>
    <message>
        <source>I theory (kg·m²)</source>
        <translation>I teor. (kg·m²)</translation>
    </message>
    <message>
        <source>I theory = 4·m0·R² + I0 = {4m0} kg · R² + {I0} kg·m², exact</source>
        <translation>I teor. = 4·m0·R² + I0 = {4m0} kg · R² + {I0} kg·m², dokładnie</translation>
    </message>
    <message>
        <source>difference (%)</source>
        <translation>różnica (%)</translation>
    </message>
    <message>
        <source>(I − I theory) / I theory · 100, ± u(I) / I theory · 100</source>
        <translation>(I − I teor.) / I teor. · 100, ± u(I) / I teor. · 100</translation>
    </message>
    <message>
        <source>(I − I theory) / u(I): I agrees with theory within 2 u and differs beyond</source>
        <translation>(I − I teor.) / u(I): I jest zgodny z teorią w granicach 2 u, a niezgodny poza nimi</translation>
    </message>
    <message>
        <source>I vs theory</source>
        <extracomment>The column of whether a run&apos;s or a series&apos; I agrees with theory.</extracomment>
        <translation>I a teoria</translation>
    </message>
    <message>
        <source>run</source>
        <translation>pomiar</translation>
    </message>
    <message>
        <source>The run&apos;s number, in the order of recording</source>
        <translation>Numer pomiaru, w kolejności zapisu</translation>
    </message>
    <message>
        <source>m (kg)</source>
        <translation>m (kg)</translation>
    </message>
    <message>
        <source>Mass of the cargo on the thread</source>
        <translation>Masa obciążnika zawieszonego na nici</translation>
    </message>
    <message>
        <source>r (m)</source>
        <translation>r (m)</translation>
    </message>
    <message>
        <source>Radius of the pulley step the thread is wound on</source>
        <translation>Promień stopnia krążka, na który nawinięta jest nić</translation>
    </message>
    <message>
        <source>R (m)</source>
        <translation>R (m)</translation>
    </message>
    <message>
        <source>Distance of the rod weights from the axis</source>
        <translation>Odległość ciężarków na prętach od osi</translation>
    </message>
    <message>
        <source>h (m)</source>
        <translation>h (m)</translation>
    </message>
    <message>
        <source>Height of the fall; blank without an accepted height of up to {hmax} cm; ± u(h), half a centimetre</source>
        <translation>Wysokość spadku; puste bez przyjętej wysokości do {hmax} cm; ± u(h), pół centymetra</translation>
    </message>
    <message>
        <source>t (s)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>The stopwatch at STOP; ± u(t), the spread of your stopwatch against the light gate (from 3 valid runs with both times; 0.07 s, a typical reaction&apos;s, before)</source>
        <translation>Stoper w chwili STOP; ± u(t), rozrzut stopera względem bramki optycznej (od 3 ważnych pomiarów z oboma czasami; wcześniej 0,07 s, jak dla typowej reakcji)</translation>
    </message>
    <message>
        <source>light gate t (s)</source>
        <translation>t bramki (s)</translation>
    </message>
    <message>
        <source>When the falling cargo first reached the height marker; ± u(t) = 10 ms / √12 for the 10 ms steps it counts (it is 5 ms late on average, not subtracted)</source>
        <translation>Kiedy spadający obciążnik po raz pierwszy dotarł do znacznika wysokości; ± u(t) = 10 ms / √12 dla kroków po 10 ms, które liczy bramka (spóźnia się średnio o 5 ms, czego się nie odejmuje)</translation>
    </message>
    <message>
        <source>validity</source>
        <translation>ważność</translation>
    </message>
    <message>
        <source>Whether the run counts for the analysis, and if not, why</source>
        <translation>Czy pomiar liczy się do analizy, a jeśli nie, to dlaczego</translation>
    </message>
    <message>
        <source>note</source>
        <translation>uwaga</translation>
    </message>
    <message>
        <source>Your own remark on the run: double-click to edit</source>
        <translation>Własna uwaga do pomiaru: dwukrotne kliknięcie pozwala ją edytować</translation>
    </message>
    <message>
        <source>runs</source>
        <translation>pomiary</translation>
    </message>
    <message>
        <source>The runs of the series: valid runs with equal m, r, R and h</source>
        <translation>Pomiary serii: ważne pomiary o tych samych m, r, R i h</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Number of runs in the series</source>
        <translation>Liczba pomiarów w serii</translation>
    </message>
    <message>
        <source>Height of the fall, ± u(h), half a centimetre: one marker for every repeat</source>
        <translation>Wysokość spadku, ± u(h), pół centymetra: jeden znacznik dla wszystkich powtórzeń</translation>
    </message>
    <message>
        <source>mean t (s)</source>
        <translation>średnie t (s)</translation>
    </message>
    <message>
        <source>Mean of the runs&apos; times, from the time source chosen above; ± u(t) = √((s² + u²) / n + u0²), the runs&apos; spread s and what differs from run to run in their own u(t) (your reaction) reduced by the n repeats, and what does not (the light gate&apos;s step, u0)</source>
        <translation>Średnia czasów pomiarów, ze źródła czasu wybranego wyżej; ± u(t) = √((s² + u²) / n + u0²): rozrzut s pomiarów i to, co w ich własnym u(t) zmienia się od pomiaru do pomiaru (czas reakcji), zmniejszone przez n powtórzeń, oraz to, co się nie zmienia (krok bramki optycznej, u0)</translation>
    </message>
    <message>
        <source>std. dev. t (s)</source>
        <translation>odch. std. t (s)</translation>
    </message>
    <message>
        <source>Sample standard deviation of the runs&apos; times (n − 1); from 2 runs</source>
        <translation>Odchylenie standardowe z próby czasów pomiarów (n − 1); od 2 pomiarów</translation>
    </message>
</context>
<context>
    <name>CUncertaintyText</name>
    <message>
        <source>agrees (%1)</source>
        <extracomment>A measured I against theory, %1 the deviation in standard uncertainties u, as &quot;+1.3 u&quot;.</extracomment>
        <translation>zgodny (%1)</translation>
    </message>
    <message>
        <source>differs (%1)</source>
        <translation>niezgodny (%1)</translation>
    </message>
    <message>
        <source>%1 lies within %2 u (fit %3)</source>
        <extracomment>%1 what theory expects, as &quot;I0 = 0.05 kg·m²&quot;; %2 how many standard uncertainties u; %3 the fit&apos;s deviation from it, as &quot;+1.3 u&quot;.</extracomment>
        <translation>%1 leży w granicach %2 u (dopasowanie: %3)</translation>
    </message>
    <message>
        <source>%1 lies beyond %2 u (fit %3)</source>
        <translation>%1 leży poza granicami %2 u (dopasowanie: %3)</translation>
    </message>
    <message>
        <source>until %1 runs have both times, u(t) of a stopwatch time is %2, the typical spread of a stop by eye.</source>
        <extracomment>%1 how many runs it takes, %2 a time in seconds, as &quot;0.07 s&quot;.</extracomment>
        <translation>dopóki liczba pomiarów z oboma czasami nie osiągnie %1, u(t) czasu ze stopera wynosi %2, typowy rozrzut zatrzymania na oko.</translation>
    </message>
    <message>
        <source>Your stopwatch against the light gate: no valid run has both times yet; %1</source>
        <extracomment>%1 the sentence that begins &quot;until 3 runs have both times&quot;.</extracomment>
        <translation>Stoper a bramka optyczna: żaden ważny pomiar nie ma jeszcze obu czasów; %1</translation>
    </message>
    <message>
        <source>Your stopwatch against the light gate: early by %1 s on average over 1 run</source>
        <extracomment>%1 the mean delay in seconds, ± its uncertainty.</extracomment>
        <translation>Stoper a bramka optyczna: średnio %1 s za wcześnie, na podstawie 1 pomiaru</translation>
    </message>
    <message numerus="yes">
        <source>Your stopwatch against the light gate: early by %1 s on average over %n runs</source>
        <translation>
            <numerusform>Stoper a bramka optyczna: średnio %1 s za wcześnie, na podstawie %n pomiaru</numerusform>
            <numerusform>Stoper a bramka optyczna: średnio %1 s za wcześnie, na podstawie %n pomiarów</numerusform>
            <numerusform>Stoper a bramka optyczna: średnio %1 s za wcześnie, na podstawie %n pomiarów</numerusform>
        </translation>
    </message>
    <message>
        <source>Your stopwatch against the light gate: late by %1 s on average over 1 run</source>
        <extracomment>%1 the mean delay in seconds, ± its uncertainty.</extracomment>
        <translation>Stoper a bramka optyczna: średnio %1 s za późno, na podstawie 1 pomiaru</translation>
    </message>
    <message numerus="yes">
        <source>Your stopwatch against the light gate: late by %1 s on average over %n runs</source>
        <translation>
            <numerusform>Stoper a bramka optyczna: średnio %1 s za późno, na podstawie %n pomiaru</numerusform>
            <numerusform>Stoper a bramka optyczna: średnio %1 s za późno, na podstawie %n pomiarów</numerusform>
            <numerusform>Stoper a bramka optyczna: średnio %1 s za późno, na podstawie %n pomiarów</numerusform>
        </translation>
    </message>
    <message>
        <source>, standard deviation %1</source>
        <extracomment>Continues the sentence &quot;Your stopwatch against the light gate: late by ... s&quot;.</extracomment>
        <translation>, odchylenie standardowe %1</translation>
    </message>
    <message>
        <source>; so u(t) of a stopwatch time is %1.</source>
        <extracomment>Ends the sentence &quot;Your stopwatch against the light gate: late by ... s&quot;.</extracomment>
        <translation>; zatem u(t) czasu ze stopera wynosi %1.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>No help is installed for %1.</source>
        <extracomment>%1 the program&apos;s name.</extracomment>
        <translation>Nie zainstalowano pomocy dla programu %1.</translation>
    </message>
</context>
<context>
    <name>CWnd</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
</context>
<context>
    <name>RowReason</name>
    <message>
        <source>no cargo</source>
        <extracomment>Why a run does not count: no cargo hung on the thread at STOP.</extracomment>
        <translation>brak obciążnika</translation>
    </message>
    <message>
        <source>cargo changed during the run</source>
        <translation>obciążenie zmienione w trakcie pomiaru</translation>
    </message>
    <message>
        <source>restarted during the run</source>
        <extracomment>&quot;New experiment&quot; was pressed during the run.</extracomment>
        <translation>ponowny start w trakcie pomiaru</translation>
    </message>
    <message>
        <source>continued run</source>
        <extracomment>The run started without a reset, where an earlier run had left the cargo.</extracomment>
        <translation>pomiar kontynuowany</translation>
    </message>
    <message>
        <source>not reached</source>
        <extracomment>STOP came before the cargo reached the height marker.</extracomment>
        <translation>nie osiągnięto</translation>
    </message>
</context>
</TS>
