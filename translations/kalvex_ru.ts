<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>AfxMessageBox</name>
    <message>
        <source>Non correct radius value</source>
        <translation>Недопустимое значение радиуса</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Kalvex Version 1.0</source>
        <translation>Kalvex, версия 1.0</translation>
    </message>
    <message>
        <source>Rotational dynamics lab</source>
        <extracomment>What the program is, under its name and version.</extracomment>
        <translation>Лаборатория динамики вращения</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>About Kalvex</source>
        <extracomment>The About box&apos;s title.</extracomment>
        <translation>О программе Kalvex</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Введите число.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Введите число от %1 до %2.</translation>
    </message>
</context>
<context>
    <name>CJournalEdits</name>
    <message>
        <source>Delete run %1</source>
        <translation>Удалить опыт %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n runs</source>
        <translation>
            <numerusform>Удалить %n опыт</numerusform>
            <numerusform>Удалить %n опыта</numerusform>
            <numerusform>Удалить %n опытов</numerusform>
        </translation>
    </message>
    <message>
        <source>Note on run %1</source>
        <translation>Заметка к опыту %1</translation>
    </message>
    <message>
        <source>Leave out run %1</source>
        <translation>Исключить опыт %1</translation>
    </message>
    <message>
        <source>Take back run %1</source>
        <translation>Вернуть опыт %1</translation>
    </message>
    <message>
        <source>New journal</source>
        <translation>Новый журнал</translation>
    </message>
    <message>
        <source>Open %1</source>
        <extracomment>A step that Undo takes back: the journal&apos;s file %1 opened.</extracomment>
        <translation>Открыть %1</translation>
    </message>
    <message>
        <source>Student&apos;s name</source>
        <translation>Имя ученика</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
</context>
<context>
    <name>CJournalExports</name>
    <message>
        <source>Save &amp;report as PDF...</source>
        <translation>Сохранить &amp;отчёт в PDF...</translation>
    </message>
    <message>
        <source>Save the lab report: the set-ups, the tables of runs and series, the plots with their fits and the formulas, as a PDF document</source>
        <translation>Сохранить лабораторный отчёт: установки, таблицы опытов и серий, графики с их аппроксимациями и формулы — в документ PDF</translation>
    </message>
    <message>
        <source>Save &amp;plot as...</source>
        <translation>Сохранить &amp;график как...</translation>
    </message>
    <message>
        <source>Save the plot shown as a PNG image of %1 x %2 pixels or as an SVG drawing</source>
        <translation>Сохранить показанный график как изображение PNG размером %1 x %2 пикселей или как рисунок SVG</translation>
    </message>
    <message>
        <source>Copy plo&amp;t</source>
        <translation>Копировать гра&amp;фик</translation>
    </message>
    <message>
        <source>Copy the plot shown as an image</source>
        <translation>Копировать показанный график как изображение</translation>
    </message>
    <message>
        <source>Save the lab report as PDF</source>
        <translation>Сохранить лабораторный отчёт в PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Документы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Lab report</source>
        <translation>Лабораторный отчёт</translation>
    </message>
    <message>
        <source>Writing the lab report to %1...</source>
        <translation>Запись лабораторного отчёта в %1...</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Save the plot</source>
        <translation>Сохранить график</translation>
    </message>
    <message>
        <source>PNG images (*.png);;SVG drawings (*.svg)</source>
        <translation>Изображения PNG (*.png);;Рисунки SVG (*.svg)</translation>
    </message>
    <message>
        <source>The plot</source>
        <translation>График</translation>
    </message>
    <message>
        <source>%1 could not be written to %2:
%3</source>
        <translation>%1 не удалось записать в %2:
%3</translation>
    </message>
</context>
<context>
    <name>CJournalFileBar</name>
    <message>
        <source>Lab journals (*.kalvex.csv);;CSV files (*.csv);;All files (*)</source>
        <extracomment>File dialog&apos;s filters: the patterns in parentheses stay as they are.</extracomment>
        <translation>Лабораторные журналы (*.kalvex.csv);;Файлы CSV (*.csv);;Все файлы (*)</translation>
    </message>
    <message>
        <source>&amp;New journal</source>
        <translation>&amp;Новый журнал</translation>
    </message>
    <message>
        <source>Start an empty journal, kept in the data folder; the file this one is on stays as it is (Ctrl+N)</source>
        <translation>Начать пустой журнал, хранимый в папке данных; файл этого журнала остаётся как есть (Ctrl+N)</translation>
    </message>
    <message>
        <source>&amp;Open journal...</source>
        <translation>&amp;Открыть журнал...</translation>
    </message>
    <message>
        <source>Work on a journal&apos;s file from now on, in place of this journal (Ctrl+O)</source>
        <translation>Работать отныне с файлом журнала вместо этого журнала (Ctrl+O)</translation>
    </message>
    <message>
        <source>Recent &amp;journals</source>
        <translation>Последние &amp;журналы</translation>
    </message>
    <message>
        <source>The journals you opened or saved last</source>
        <translation>Журналы, которые вы открывали или сохраняли последними</translation>
    </message>
    <message>
        <source>Sa&amp;ve journal as...</source>
        <translation>Сохранить журнал &amp;как...</translation>
    </message>
    <message>
        <source>Save the journal in a file of your own and work on that file from now on: every change is saved there (Ctrl+S)</source>
        <translation>Сохранить журнал в собственный файл и работать отныне с этим файлом: каждое изменение сохраняется там (Ctrl+S)</translation>
    </message>
    <message>
        <source>The kept journal could not be read (%1); it was set aside unchanged as %2.</source>
        <translation>Хранимый журнал не удалось прочитать (%1); он отложен без изменений как %2.</translation>
    </message>
    <message>
        <source>The kept journal %1 could not be read (%2); it was left as it is.</source>
        <translation>Хранимый журнал %1 не удалось прочитать (%2); он оставлен как есть.</translation>
    </message>
    <message>
        <source>The journal %1 could not be read (%2); it was left as it is, and the kept journal came back instead.</source>
        <translation>Журнал %1 не удалось прочитать (%2); он оставлен как есть, а вместо него вернулся хранимый журнал.</translation>
    </message>
    <message>
        <source>The runs that the kept journal held, in no file of yours, were set aside unchanged as %1.</source>
        <translation>Опыты, которые содержал хранимый журнал и которых нет ни в одном вашем файле, отложены без изменений как %1.</translation>
    </message>
    <message>
        <source>This journal is read from %1, not kept there: %2. Its changes and new runs are in memory only; save them with Save journal as... before closing.</source>
        <translation>Этот журнал прочитан из %1, но не хранится там: %2. Его изменения и новые опыты есть только в памяти; сохраните их командой «Сохранить журнал как...» перед закрытием.</translation>
    </message>
    <message>
        <source>This journal is not kept: %1. Its runs are in memory only; save them with Save journal as... before closing.</source>
        <translation>Этот журнал не хранится: %1. Его опыты есть только в памяти; сохраните их командой «Сохранить журнал как...» перед закрытием.</translation>
    </message>
    <message>
        <source>The journal could not be kept in %1: %2. Its runs are safe in memory while the program runs, and each change tries again; Save journal as... writes them elsewhere.</source>
        <translation>Журнал не удалось сохранить в %1: %2. Его опыты в безопасности в памяти, пока работает программа, и каждое изменение пробует снова; «Сохранить журнал как...» запишет их в другое место.</translation>
    </message>
    <message>
        <source>1 run came back from %1 as saved on %2 at %3.</source>
        <extracomment>%1 the file, %2 the day, %3 the time of day.</extracomment>
        <translation>1 опыт вернулся из %1, как он был сохранён %2 в %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs came back from %1 as saved on %2 at %3.</source>
        <translation>
            <numerusform>%n опыт вернулся из %1, как он был сохранён %2 в %3.</numerusform>
            <numerusform>%n опыта вернулись из %1, как он был сохранён %2 в %3.</numerusform>
            <numerusform>%n опытов вернулись из %1, как он был сохранён %2 в %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run came back from the journal as kept on %1 at %2.</source>
        <extracomment>The journal kept in the program&apos;s data folder; %1 the day, %2 the time of day.</extracomment>
        <translation>1 опыт вернулся из журнала, каким он был %1 в %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs came back from the journal as kept on %1 at %2.</source>
        <translation>
            <numerusform>%n опыт вернулся из журнала, каким он был %1 в %2.</numerusform>
            <numerusform>%n опыта вернулись из журнала, каким он был %1 в %2.</numerusform>
            <numerusform>%n опытов вернулись из журнала, каким он был %1 в %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run came back.</source>
        <translation>1 опыт вернулся.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs came back.</source>
        <translation>
            <numerusform>%n опыт вернулся.</numerusform>
            <numerusform>%n опыта вернулись.</numerusform>
            <numerusform>%n опытов вернулись.</numerusform>
        </translation>
    </message>
    <message>
        <source>Start a new, empty journal? The 1 run of this one is in no file of yours: the kept journal in the data folder is emptied (Undo brings it back while the laboratory runs).</source>
        <translation>Начать новый пустой журнал? 1 опыт этого журнала не сохранён ни в одном вашем файле: хранимый журнал в папке данных будет очищен («Отменить» вернёт его, пока работает лаборатория).</translation>
    </message>
    <message numerus="yes">
        <source>Start a new, empty journal? The %n runs of this one are in no file of yours: the kept journal in the data folder is emptied (Undo brings them back while the laboratory runs).</source>
        <translation>
            <numerusform>Начать новый пустой журнал? %n опыт этого журнала не сохранён ни в одном вашем файле: хранимый журнал в папке данных будет очищен («Отменить» вернёт его, пока работает лаборатория).</numerusform>
            <numerusform>Начать новый пустой журнал? %n опыта этого журнала не сохранены ни в одном вашем файле: хранимый журнал в папке данных будет очищен («Отменить» вернёт их, пока работает лаборатория).</numerusform>
            <numerusform>Начать новый пустой журнал? %n опытов этого журнала не сохранены ни в одном вашем файле: хранимый журнал в папке данных будет очищен («Отменить» вернёт их, пока работает лаборатория).</numerusform>
        </translation>
    </message>
    <message>
        <source>Open a lab journal</source>
        <translation>Открыть лабораторный журнал</translation>
    </message>
    <message>
        <source>The journal could not be opened from %1:
%2

Nothing was loaded; the journal is as it was.</source>
        <translation>Журнал не удалось открыть из %1:
%2

Ничего не загружено; журнал остался прежним.</translation>
    </message>
    <message>
        <source>No journal opened or saved yet</source>
        <translation>Журналы ещё не открывались и не сохранялись</translation>
    </message>
    <message>
        <source>Save the journal as</source>
        <translation>Сохранить журнал как</translation>
    </message>
    <message>
        <source>The journal could not be saved as %1:
%2</source>
        <translation>Журнал не удалось сохранить как %1:
%2</translation>
    </message>
    <message>
        <source>Save the 1 run to a file before the laboratory closes?</source>
        <translation>Сохранить 1 опыт в файл перед закрытием лаборатории?</translation>
    </message>
    <message numerus="yes">
        <source>Save the %n runs to a file before the laboratory closes?</source>
        <translation>
            <numerusform>Сохранить %n опыт в файл перед закрытием лаборатории?</numerusform>
            <numerusform>Сохранить %n опыта в файл перед закрытием лаборатории?</numerusform>
            <numerusform>Сохранить %n опытов в файл перед закрытием лаборатории?</numerusform>
        </translation>
    </message>
    <message>
        <source>They could not be kept in the data folder: %1. Discard loses them.</source>
        <translation>Их не удалось сохранить в папке данных: %1. «Отказаться» их потеряет.</translation>
    </message>
</context>
<context>
    <name>CJournalFileDialog</name>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Файл не найден.
Проверьте, правильно ли указано имя файла.</translation>
    </message>
    <message>
        <source>%1
The folder %2 does not exist.
Please choose a folder that does.</source>
        <translation>%1
Папка %2 не существует.
Выберите существующую папку.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
</context>
<context>
    <name>CJournalLink</name>
    <message>
        <source>Lab &amp;journal...</source>
        <extracomment>The laboratory&apos;s window menu entry that shows the lab journal&apos;s window; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>Лабораторный &amp;журнал...</translation>
    </message>
</context>
<context>
    <name>CJournalPrompts</name>
    <message>
        <source>Lab journal</source>
        <translation>Лабораторный журнал</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Сохранить...</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Отказаться</translation>
    </message>
</context>
<context>
    <name>CJournalWindow</name>
    <message>
        <source>not kept</source>
        <extracomment>In the window&apos;s title, in place of a file&apos;s name.</extracomment>
        <translation>не хранится</translation>
    </message>
    <message>
        <source>kept journal</source>
        <translation>хранимый журнал</translation>
    </message>
    <message>
        <source>Lab journal - %1</source>
        <extracomment>The window&apos;s title; %1 the journal&apos;s file name.</extracomment>
        <translation>Лабораторный журнал - %1</translation>
    </message>
    <message>
        <source>Analyse the time shown when STOP was pressed</source>
        <translation>Обрабатывать время, показанное при нажатии STOP</translation>
    </message>
    <message>
        <source>Light &amp;gate</source>
        <translation>&amp;Фотодатчик</translation>
    </message>
    <message>
        <source>Analyse the time at which the cargo first reached the height marker</source>
        <translation>Обрабатывать момент, когда груз впервые достиг метки высоты</translation>
    </message>
    <message>
        <source>Time for the analysis:</source>
        <translation>Время для обработки:</translation>
    </message>
    <message>
        <source>The note was not kept: with it the journal&apos;s notes would hold more than the %1 characters that they can hold in all.</source>
        <translation>Заметка не сохранена: с ней заметки журнала превысили бы %1 символов, которые они могут вместить в сумме.</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Опыты</translation>
    </message>
    <message>
        <source>Series of repeats</source>
        <translation>Серии повторений</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Графики</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>&amp;Экспорт CSV...</translation>
    </message>
    <message>
        <source>Save the table of runs as a CSV file</source>
        <translation>Сохранить таблицу опытов в файл CSV</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Copy the table of runs as tab-separated text (Ctrl+C)</source>
        <translation>Копировать таблицу опытов как текст с табуляциями (Ctrl+C)</translation>
    </message>
    <message>
        <source>About and l&amp;icence</source>
        <translation>О программе и л&amp;ицензия</translation>
    </message>
    <message>
        <source>The program&apos;s version and licence, in the handbook</source>
        <translation>Версия и лицензия программы, в руководстве</translation>
    </message>
    <message>
        <source>&amp;Delete selected rows</source>
        <translation>&amp;Удалить выбранные строки</translation>
    </message>
    <message>
        <source>Remove the selected runs from the journal (Delete)</source>
        <translation>Удалить выбранные опыты из журнала (Delete)</translation>
    </message>
    <message>
        <source>&amp;Leave out...</source>
        <translation>&amp;Исключить...</translation>
    </message>
    <message>
        <source>Leave the selected runs out of the analysis, for a reason you give</source>
        <translation>Исключить выбранные опыты из обработки по указанной вами причине</translation>
    </message>
    <message>
        <source>Ta&amp;ke back</source>
        <translation>&amp;Вернуть</translation>
    </message>
    <message>
        <source>Let the selected runs count again: those you left out, and those stopped before the cargo reached the marker</source>
        <translation>Снова учитывать выбранные опыты: исключённые вами и остановленные до того, как груз достиг метки</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Take back the last change (Ctrl+Z)</source>
        <translation>Отменить последнее изменение (Ctrl+Z)</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>Пов&amp;торить</translation>
    </message>
    <message>
        <source>Make the change taken back again (Ctrl+Shift+Z)</source>
        <translation>Снова выполнить отменённое изменение (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>No runs yet: each STOP in the laboratory adds one.</source>
        <translation>Опытов пока нет: каждое нажатие STOP в лаборатории добавляет один.</translation>
    </message>
    <message>
        <source>No runs yet</source>
        <translation>Опытов пока нет</translation>
    </message>
    <message>
        <source>1 run, %1 valid</source>
        <translation>1 опыт, годных: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n runs, %1 valid</source>
        <extracomment>The runs of the journal and how many of them count.</extracomment>
        <translation>
            <numerusform>%n опыт, годных: %1</numerusform>
            <numerusform>%n опыта, годных: %1</numerusform>
            <numerusform>%n опытов, годных: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The window&apos;s status line: how many runs, then where their changes are saved.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>in memory only, not kept</source>
        <translation>только в памяти, не хранится</translation>
    </message>
    <message>
        <source>the last change is not saved (see above)</source>
        <translation>последнее изменение не сохранено (см. выше)</translation>
    </message>
    <message>
        <source>every change is saved in %1</source>
        <translation>каждое изменение сохраняется в %1</translation>
    </message>
    <message>
        <source>changed since the last export</source>
        <translation>изменён после последнего экспорта</translation>
    </message>
    <message>
        <source>exported</source>
        <translation>экспортирован</translation>
    </message>
    <message>
        <source>kept in the data folder, in no file of yours</source>
        <translation>хранится в папке данных, ни в одном вашем файле</translation>
    </message>
    <message>
        <source>kept in the data folder</source>
        <translation>хранится в папке данных</translation>
    </message>
    <message>
        <source>Undo %1 (Ctrl+Z)</source>
        <extracomment>%1 the step to be undone, as &quot;Delete run 3&quot;.</extracomment>
        <translation>Отменить: %1 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo %1 (Ctrl+Shift+Z)</source>
        <translation>Повторить: %1 (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>CSV, decimal point (*.csv)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is.</extracomment>
        <translation>CSV, десятичная точка (*.csv)</translation>
    </message>
    <message>
        <source>CSV for decimal-comma spreadsheets, semicolons (*.csv)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is.</extracomment>
        <translation>CSV для таблиц с десятичной запятой, точки с запятой (*.csv)</translation>
    </message>
    <message>
        <source>Export the journal as CSV</source>
        <translation>Экспортировать журнал в CSV</translation>
    </message>
    <message>
        <source>The journal could not be written to %1:
%2</source>
        <translation>Журнал не удалось записать в %1:
%2</translation>
    </message>
    <message>
        <source>Why is run %1 left out of the analysis?</source>
        <translation>Почему опыт %1 исключается из обработки?</translation>
    </message>
    <message numerus="yes">
        <source>Why are these %n runs left out of the analysis?</source>
        <translation>
            <numerusform>Почему этот %n опыт исключается из обработки?</numerusform>
            <numerusform>Почему эти %n опыта исключаются из обработки?</numerusform>
            <numerusform>Почему эти %n опытов исключаются из обработки?</numerusform>
        </translation>
    </message>
    <message>
        <source>The reason was not kept: with it the journal&apos;s notes and reasons would hold more than the %1 characters that they can hold in all.</source>
        <translation>Причина не сохранена: с ней заметки и причины журнала превысили бы %1 символов, которые они могут вместить в сумме.</translation>
    </message>
    <message>
        <source>Stop&amp;watch</source>
        <translation>&amp;Секундомер</translation>
    </message>
    <message>
        <source>S&amp;how calculations</source>
        <translation>Показать &amp;вычисления</translation>
    </message>
</context>
<context>
    <name>CKalvexDlg</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Closes the laboratory, as the close box does.</extracomment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Opens the handbook; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>START</source>
        <extracomment>Starts the fall of the cargo and the stopwatch; in capitals on the apparatus&apos;s panel.</extracomment>
        <translation>ПУСК</translation>
    </message>
    <message>
        <source>h, sm</source>
        <extracomment>Above the field of the height of the fall h; &quot;sm&quot; stands for centimetres (cm). A label of 27 pixels: keep it as short as &quot;h, cm&quot;.</extracomment>
        <translation>h, см</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>Stops the fall and the stopwatch; in capitals on the apparatus&apos;s panel.</extracomment>
        <translation>СТОП</translation>
    </message>
    <message>
        <source>time, s</source>
        <extracomment>Above the stopwatch&apos;s field: the time of the fall in seconds.</extracomment>
        <translation>время, с</translation>
    </message>
    <message>
        <source>Set the R value using the slider</source>
        <extracomment>Above the slider that sets R, the distance of the four rod weights from the axis.</extracomment>
        <translation>Задайте R ползунком</translation>
    </message>
    <message>
        <source>R, m</source>
        <extracomment>Above the field of R in metres, the distance of the rod weights from the axis.</extracomment>
        <translation>R, м</translation>
    </message>
    <message>
        <source>Set of cargoes</source>
        <extracomment>Title of the group of the five slotted weights that hang on the thread.</extracomment>
        <translation>Набор грузов</translation>
    </message>
    <message>
        <source>20 grams</source>
        <extracomment>A slotted weight of 20 g hung on the thread.</extracomment>
        <translation>20 г</translation>
    </message>
    <message>
        <source>30 grams</source>
        <translation>30 г</translation>
    </message>
    <message>
        <source>40 grams</source>
        <translation>40 г</translation>
    </message>
    <message>
        <source>50 grams</source>
        <translation>50 г</translation>
    </message>
    <message>
        <source>60 grams</source>
        <translation>60 г</translation>
    </message>
    <message>
        <source>General cargoes massa, kg</source>
        <extracomment>Above the field of the total mass of the weights on the thread, in kilograms.</extracomment>
        <translation>Общая масса грузов, кг</translation>
    </message>
    <message>
        <source>The choice of the pulley</source>
        <extracomment>Title of the group of the two steps of the pulley that the thread is wound on.</extracomment>
        <translation>Выбор шкива</translation>
    </message>
    <message>
        <source>Small pulley</source>
        <extracomment>The pulley&apos;s small step, radius 0.02 m.</extracomment>
        <translation>Малый</translation>
    </message>
    <message>
        <source>Big pulley</source>
        <extracomment>The pulley&apos;s big step, radius 0.04 m.</extracomment>
        <translation>Большой</translation>
    </message>
    <message>
        <source>New experiment</source>
        <extracomment>Puts the cross, the pulley and the cargo back to the start of a fall.</extracomment>
        <translation>Новый опыт</translation>
    </message>
    <message>
        <source>Kalvex pendulum</source>
        <extracomment>The laboratory&apos;s title: the program&apos;s name, as the desktop&apos;s menu shows it.</extracomment>
        <translation>Маятник Kalvex</translation>
    </message>
    <message>
        <source>&amp;About Kalvex...</source>
        <extracomment>The window menu&apos;s entry that opens the About box; &amp; marks the letter that chooses it.</extracomment>
        <translation>&amp;О программе Kalvex...</translation>
    </message>
    <message>
        <source>Picture of the apparatus</source>
        <extracomment>What a screen reader calls the laboratory&apos;s picture of the cross, the pulley and the cargo.</extracomment>
        <translation>Изображение установки</translation>
    </message>
    <message>
        <source>Right click or Shift+F10: the window menu, with the lab journal (Ctrl+J)</source>
        <extracomment>The tool tip of the picture; the keys named as the language&apos;s keyboards name them.</extracomment>
        <translation>Правый щелчок или Shift+F10: меню окна с лабораторным журналом (Ctrl+J)</translation>
    </message>
</context>
<context>
    <name>CLabReport</name>
    <message>
        <source>the stopwatch&apos;s times, read at STOP (t)</source>
        <translation>времена секундомера, снятые при STOP (t)</translation>
    </message>
    <message>
        <source>the light gate&apos;s times, when the cargo first reached the height marker (light gate t)</source>
        <translation>времена фотодатчика, когда груз впервые достиг метки высоты (фотодатчик t)</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 опыт</translation>
    </message>
    <message>
        <source>Lab report: the moment of inertia of a cross pendulum</source>
        <translation>Лабораторный отчёт: момент инерции крестообразного маятника</translation>
    </message>
    <message>
        <source>Kalvex pendulum, made on %1 at %2.</source>
        <extracomment>%1 the day, %2 the time of day the report was made.</extracomment>
        <translation>Маятник Kalvex, составлено %1 в %2.</translation>
    </message>
    <message>
        <source>%1, %2 valid, in %3. The analysis takes %4.</source>
        <extracomment>%1 the runs, as &quot;12 runs&quot;; %2 how many of them count; %3 the series, as &quot;3 series&quot;; %4 the times that the analysis takes.</extracomment>
        <translation>%1, из них годных %2, в %3. Обработка берёт %4.</translation>
    </message>
    <message>
        <source>The apparatus: g = %1 m/s², the four rod weights together 4·m0 = %2 kg, the cross without them I0 = %3 kg·m².</source>
        <translation>Установка: g = %1 m/s², четыре груза на стержнях вместе 4·m0 = %2 kg, крестовина без них I0 = %3 kg·m².</translation>
    </message>
    <message>
        <source>the spread of the stopwatch against the light gate over %1</source>
        <translation>разброс секундомера относительно фотодатчика по %1</translation>
    </message>
    <message>
        <source>the typical spread of a stop by eye, until %1 runs have both times</source>
        <translation>типичный разброс остановки на глаз, пока у %1 опытов нет обоих времён</translation>
    </message>
    <message>
        <source>Every measured number is given ± its standard uncertainty u, and the values derived from it by first-order propagation (section 6). u(h) = %1 m: the marker is set by whole centimetres. u(t) = %2 s for a stopwatch time, %3. u(t) = %4 s for a light gate time: the model&apos;s 10 ms step / √12; the gate is late by %5 s on average, which is stated here and not subtracted. m, r, R, g, 4·m0 and I0 are exact. A value &quot;agrees&quot; with theory within %6 u of it and &quot;differs&quot; beyond.</source>
        <translation>Каждое измеренное число дано ± его стандартная неопределённость u, как и значения, выведенные из него распространением первого порядка (раздел 6). u(h) = %1 m: метка ставится с точностью до целого сантиметра. u(t) = %2 s для времени секундомера, %3. u(t) = %4 s для времени фотодатчика: шаг модели 10 ms / √12; датчик в среднем запаздывает на %5 s, что указано здесь и не вычитается. m, r, R, g, 4·m0 и I0 точны. Значение «согласуется» с теорией в пределах %6 u и «расходится» за ними.</translation>
    </message>
    <message>
        <source>1. The set-up of each series</source>
        <translation>1. Установка каждой серии</translation>
    </message>
    <message>
        <source>No series: no run counts for the analysis.</source>
        <translation>Серий нет: ни один опыт не учитывается в обработке.</translation>
    </message>
    <message>
        <source>A series holds the valid runs with equal cargo mass m, pulley radius r, distance R of the rod weights and height h.</source>
        <translation>Серия объединяет годные опыты с одинаковыми массой груза m, радиусом шкива r, расстоянием R грузов на стержнях и высотой h.</translation>
    </message>
    <message>
        <source>series</source>
        <translation>серия</translation>
    </message>
    <message>
        <source>2. The runs</source>
        <translation>2. Опыты</translation>
    </message>
    <message>
        <source>Every run that STOP ended, in the order of recording. A run counts when it started at rest at the 0 mark and nothing was changed on the way; the others are grey, with the reason, and left out of the series and the plots.</source>
        <translation>Каждый опыт, завершённый нажатием STOP, в порядке записи. Опыт учитывается, если он начался из покоя на метке 0 и по пути ничего не менялось; остальные показаны серым, с причиной, и не входят в серии и графики.</translation>
    </message>
    <message>
        <source>Each run&apos;s readings have the same standard uncertainties: u(h) = %1 m, u(t) = %2 s for the stopwatch and %3 s for the light gate.</source>
        <translation>Показания каждого опыта имеют одинаковые стандартные неопределённости: u(h) = %1 m, u(t) = %2 s для секундомера и %3 s для фотодатчика.</translation>
    </message>
    <message>
        <source>The values derived from each run</source>
        <translation>Значения, выведенные из каждого опыта</translation>
    </message>
    <message>
        <source>The journal holds %1 runs: these tables list the last %2, runs %3 to %4, and leave out the first %5. The journal&apos;s CSV file (&quot;Export CSV...&quot;) holds every run, and the series and the plots below take every valid run.</source>
        <translation>Журнал содержит %1 опытов: эти таблицы перечисляют последние %2, опыты с %3 по %4, и опускают первые %5. Файл CSV журнала («Экспорт CSV...») содержит все опыты, а серии и графики ниже берут каждый годный опыт.</translation>
    </message>
    <message>
        <source>A note of more than %1 characters shows its first ones and its length; the journal and its CSV file keep it whole.</source>
        <translation>Заметка длиннее %1 символов показывает свои первые символы и длину; журнал и его файл CSV хранят её целиком.</translation>
    </message>
    <message>
        <source>The journal&apos;s runs form %1 series: these tables list the first %2 and leave out %3, which the journal window&apos;s table of series of repeats lists; the plots take every series.</source>
        <translation>Опыты журнала образуют %1 серий: эти таблицы перечисляют первые %2 и опускают %3, которые перечисляет таблица серий повторений в окне журнала; графики берут каждую серию.</translation>
    </message>
    <message>
        <source>3. The series: means and deviations</source>
        <translation>3. Серии: средние и отклонения</translation>
    </message>
    <message>
        <source>No series.</source>
        <translation>Серий нет.</translation>
    </message>
    <message>
        <source>The mean time of each series ± its standard uncertainty and the sample standard deviation of its times, and the values derived from the mean time ± theirs.</source>
        <translation>Среднее время каждой серии ± его стандартная неопределённость и выборочное стандартное отклонение её времён, а также значения, выведенные из среднего времени, ± их неопределённости.</translation>
    </message>
    <message>
        <source>The values derived from each series&apos; mean time</source>
        <translation>Значения, выведенные из среднего времени каждой серии</translation>
    </message>
    <message>
        <source>4. The stopwatch against the light gate</source>
        <translation>4. Секундомер против фотодатчика</translation>
    </message>
    <message>
        <source>The delay of each run is its stopwatch time less its light gate time. Its spread is the u(t) of each stopwatch time, which a series&apos; mean reduces. Its mean is a bias that no repeat removes: a late stop makes t long, a small and I large, by about 2 × delay / t.</source>
        <translation>Запаздывание опыта — это его время по секундомеру минус время по фотодатчику. Его разброс — это u(t) каждого времени секундомера, которое уменьшает среднее серии. Его среднее — систематическая ошибка, которую не устраняет никакое повторение: поздняя остановка делает t длиннее, a меньше и I больше, примерно на 2 × запаздывание / t.</translation>
    </message>
    <message>
        <source>This analysis takes the light gate&apos;s times, which the delay does not touch.</source>
        <translation>Эта обработка берёт времена фотодатчика, которых запаздывание не касается.</translation>
    </message>
    <message>
        <source>Here it moves I by %1 % for the series of the shortest mean time (%2 s) and by %3 % for that of the longest (%4 s), were the analysis the stopwatch&apos;s: the short falls most, which lifts the intercept of I against R².</source>
        <translation>Здесь оно сдвигает I на %1 % для серии с кратчайшим средним временем (%2 s) и на %3 % для серии с самым долгим (%4 s), если бы обработка брала времена секундомера: сильнее всего страдают короткие падения, что поднимает свободный член зависимости I от R².</translation>
    </message>
    <message>
        <source>5. The plots</source>
        <translation>5. Графики</translation>
    </message>
    <message>
        <source>Each point is a series, with error bars of ± its standard uncertainty (a bar smaller than the point hides behind it; on ε against M one slanted bar, as both come from one a). The points of series that share the settings a plot holds fixed form a line, and the weighted least-squares line through them, each point weighed by 1 / u², is drawn from 0 to the last point. Under each plot: the slope and the intercept ± their standard uncertainties, whether the theory lies within 2 u of them, and χ² per degree of freedom.</source>
        <translation>Каждая точка — серия, с погрешностями ± её стандартная неопределённость (отрезок меньше точки скрыт за ней; на графике ε от M — один наклонный отрезок, так как оба значения получены из одного a). Точки серий с одинаковыми параметрами, которые график держит неизменными, образуют линию, и прямая взвешенного метода наименьших квадратов через них, каждая точка с весом 1 / u², проведена от 0 до последней точки. Под каждым графиком: угловой коэффициент и свободный член ± их стандартные неопределённости, лежит ли теория в пределах 2 u от них, и χ² на степень свободы.</translation>
    </message>
    <message>
        <source>6. The formulas</source>
        <translation>6. Формулы</translation>
    </message>
    <message>
        <source>&lt;b&gt;mean t&lt;/b&gt; of a series of n runs: (t1 + … + tn) / n; its &lt;b&gt;std. dev. t&lt;/b&gt;: s = √(Σ (ti − mean t)² / (n − 1)), from 2 runs; its &lt;b&gt;u(mean t)&lt;/b&gt;: √((s² + u(t)²) / n) for the stopwatch, whose u(t) differs from run to run, and √(s² / n + u(t)²) for the light gate, whose step every repeat has alike. A series&apos; derived values come from its mean time.</source>
        <extracomment>Rich text: keep the tags &lt;b&gt; and &lt;/b&gt; around the quantities&apos; names.</extracomment>
        <translation>&lt;b&gt;среднее t&lt;/b&gt; серии из n опытов: (t1 + … + tn) / n; её &lt;b&gt;ст. откл. t&lt;/b&gt;: s = √(Σ (ti − среднее t)² / (n − 1)), от 2 опытов; её &lt;b&gt;u(среднее t)&lt;/b&gt;: √((s² + u(t)²) / n) для секундомера, у которого u(t) меняется от опыта к опыту, и √(s² / n + u(t)²) для фотодатчика, шаг которого одинаков в каждом повторении. Выведенные значения серии получаются из её среднего времени.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fitted line&lt;/b&gt; y = slope · x + intercept through n points, each weighed by w = 1 / u², u² = u(y)² + slope² · u(x)² − 2 · slope · ρ · u(x) · u(y) (ρ = −1 for ε and M, which come from one a; 0 otherwise), the slope found by iterating: with the weighted means x̄ and ȳ, slope = Σ w (x − x̄)(y − ȳ) / Σ w (x − x̄)², intercept = ȳ − slope · x̄; u(slope) = 1 / √(Σ w (x − x̄)²), u(intercept) = √(1 / Σ w + x̄² / Σ w (x − x̄)²); χ²/ν = Σ w (y − intercept − slope · x)² / (n − 2), from 3 points.</source>
        <extracomment>Rich text: keep the tags &lt;b&gt; and &lt;/b&gt;.</extracomment>
        <translation>&lt;b&gt;Аппроксимирующая прямая&lt;/b&gt; y = наклон · x + свободный член через n точек, каждая с весом w = 1 / u², u² = u(y)² + наклон² · u(x)² − 2 · наклон · ρ · u(x) · u(y) (ρ = −1 для ε и M, которые получены из одного a; иначе 0), наклон находится итерациями: при взвешенных средних x̄ и ȳ наклон = Σ w (x − x̄)(y − ȳ) / Σ w (x − x̄)², свободный член = ȳ − наклон · x̄; u(наклон) = 1 / √(Σ w (x − x̄)²), u(свободный член) = √(1 / Σ w + x̄² / Σ w (x − x̄)²); χ²/ν = Σ w (y − свободный член − наклон · x)² / (n − 2), от 3 точек.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Against theory&lt;/b&gt;: (value − theory) / u, where u is the value&apos;s standard uncertainty: it agrees within 2 u and differs beyond.</source>
        <extracomment>Rich text: keep the tags &lt;b&gt; and &lt;/b&gt;.</extracomment>
        <translation>&lt;b&gt;Сравнение с теорией&lt;/b&gt;: (значение − теория) / u, где u — стандартная неопределённость значения: оно согласуется в пределах 2 u и расходится за ними.</translation>
    </message>
    <message>
        <source>Lab report, %1</source>
        <translation>Лабораторный отчёт, %1</translation>
    </message>
    <message>
        <source>Student:</source>
        <translation>Ученик:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Класс:</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n опыт</numerusform>
            <numerusform>%n опыта</numerusform>
            <numerusform>%n опытов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n series</source>
        <translation>
            <numerusform>%n серия</numerusform>
            <numerusform>%n серии</numerusform>
            <numerusform>%n серий</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CNoteEditorDelegate</name>
    <message>
        <source>A note holds at most %1 characters</source>
        <translation>Заметка вмещает не более %1 символов</translation>
    </message>
</context>
<context>
    <name>CPlotChart</name>
    <message>
        <source>The chart shows %1 of the plot&apos;s %2 lines, those with a fit first.</source>
        <translation>График показывает %1 из %2 линий, сначала те, у которых есть аппроксимация.</translation>
    </message>
    <message>
        <source>A line of more than %1 points shows %1 of them, spread over it; its fit is of them all.</source>
        <translation>Линия из более чем %1 точек показывает %1 из них, распределённых по ней; её аппроксимация построена по всем.</translation>
    </message>
    <message>
        <source>One point, no line: %1</source>
        <extracomment>%1 the series whose settings make a line of one point.</extracomment>
        <translation>Одна точка, нет линии: %1</translation>
    </message>
    <message>
        <source>Points too close together in %1 for a line: %2</source>
        <extracomment>%1 the plot&apos;s x axis, %2 the lines whose points are too close together in it.</extracomment>
        <translation>Точки слишком близки по %1 для линии: %2</translation>
    </message>
</context>
<context>
    <name>CPlotExport</name>
    <message>
        <source>A plot of the Kalvex pendulum&apos;s lab journal</source>
        <translation>График из лабораторного журнала маятника Kalvex</translation>
    </message>
    <message>
        <source>A plot is saved as a PNG image (.png) or an SVG drawing (.svg): give the name one of these endings.</source>
        <translation>График сохраняется как изображение PNG (.png) или рисунок SVG (.svg): дайте имени одно из этих расширений.</translation>
    </message>
</context>
<context>
    <name>CPlotPage</name>
    <message>
        <source>Fitted lines</source>
        <translation>Аппроксимирующие прямые</translation>
    </message>
</context>
<context>
    <name>CPlotText</name>
    <message>
        <source>unweighted: a point has no uncertainty</source>
        <extracomment>Follows a fit&apos;s slope and intercept, after &quot;; &quot;.</extracomment>
        <translation>без весов: у точки нет неопределённости</translation>
    </message>
    <message>
        <source>standard errors from 3 points on</source>
        <translation>стандартные ошибки от 3 точек</translation>
    </message>
    <message>
        <source>χ²/ν from 3 points on</source>
        <extracomment>Follows a fit&apos;s slope and intercept: χ²/ν is chi-squared per degree of freedom.</extracomment>
        <translation>χ²/ν от 3 точек</translation>
    </message>
    <message>
        <source>slope %1 kg, %2; intercept %3 kg·m², %4</source>
        <extracomment>%1 the slope, %2 how it compares with theory, %3 the intercept, %4 how it compares.</extracomment>
        <translation>наклон %1 kg, %2; свободный член %3 kg·m², %4</translation>
    </message>
    <message>
        <source>slope 1/I = %1 1/(kg·m²), %2, so I = %3 kg·m²; intercept %4 rad/s²</source>
        <translation>наклон 1/I = %1 1/(kg·m²), %2, значит I = %3 kg·m²; свободный член %4 rad/s²</translation>
    </message>
    <message>
        <source>1/I theory</source>
        <translation>1/I по теории</translation>
    </message>
    <message>
        <source>slope a/2 = %1 m/s², %2, so a = %3 m/s²; intercept %4 m</source>
        <translation>наклон a/2 = %1 m/s², %2, значит a = %3 m/s²; свободный член %4 m</translation>
    </message>
    <message>
        <source>a/2 theory</source>
        <translation>a/2 по теории</translation>
    </message>
    <message>
        <source>I against R²</source>
        <extracomment>A plot&apos;s title: I on the y axis, R² on the x axis.</extracomment>
        <translation>I от R²</translation>
    </message>
    <message>
        <source>ε against M</source>
        <translation>ε от M</translation>
    </message>
    <message>
        <source>h against t²</source>
        <translation>h от t²</translation>
    </message>
    <message>
        <source>Too few points for this plot. Each point is a series of valid runs with equal m, r, R and h; a line needs at least two points at different R with the same m, r and h.</source>
        <translation>Слишком мало точек для этого графика. Каждая точка — серия годных опытов с одинаковыми m, r, R и h; линии нужны хотя бы две точки при разных R с одинаковыми m, r и h.</translation>
    </message>
    <message>
        <source>Too few points for this plot. Each point is a series of valid runs with equal m, r, R and h; a line needs at least two points at different torques (another cargo or pulley) with the same R.</source>
        <translation>Слишком мало точек для этого графика. Каждая точка — серия годных опытов с одинаковыми m, r, R и h; линии нужны хотя бы две точки при разных моментах силы (другой груз или шкив) с одинаковым R.</translation>
    </message>
    <message>
        <source>Too few points for this plot. Each point is a series of valid runs with equal m, r, R and h; a line needs at least two points at different heights with the same m, r and R.</source>
        <translation>Слишком мало точек для этого графика. Каждая точка — серия годных опытов с одинаковыми m, r, R и h; линии нужны хотя бы две точки при разных высотах с одинаковыми m, r и R.</translation>
    </message>
</context>
<context>
    <name>CReactionTimeLabel</name>
    <message>
        <source>Your delay is t − light gate t of each valid run that has both. Its mean is a bias: it makes every stopwatch time long, a small and I large. Its spread is u(t) of one stopwatch time. The handbook (F1) explains both.</source>
        <translation>Ваше запаздывание — это t − фотодатчик t каждого годного опыта, у которого есть оба времени. Его среднее — систематическая ошибка: оно делает каждое время секундомера длиннее, a меньше и I больше. Его разброс — это u(t) одного времени секундомера. Руководство (F1) объясняет и то, и другое.</translation>
    </message>
</context>
<context>
    <name>CReportPrinter</name>
    <message>
        <source>The report was laid out on no page.</source>
        <translation>Отчёт не разместился ни на одной странице.</translation>
    </message>
    <message>
        <source>The PDF writer did not start.</source>
        <translation>Модуль записи PDF не запустился.</translation>
    </message>
    <message>
        <source>The PDF writer did not start page %1.</source>
        <translation>Модуль записи PDF не начал страницу %1.</translation>
    </message>
    <message>
        <source>The PDF writer did not finish the document.</source>
        <translation>Модуль записи PDF не завершил документ.</translation>
    </message>
</context>
<context>
    <name>CReportText</name>
    <message numerus="yes">
        <source>… (%n characters in all)</source>
        <extracomment>After the first characters of a long note in the lab report.</extracomment>
        <translation>
            <numerusform>… (всего %n символ)</numerusform>
            <numerusform>… (всего %n символа)</numerusform>
            <numerusform>… (всего %n символов)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… (%n runs)</source>
        <extracomment>After the first numbers of a long list of runs.</extracomment>
        <translation>
            <numerusform>… (%n опыт)</numerusform>
            <numerusform>… (%n опыта)</numerusform>
            <numerusform>… (%n опытов)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRunCells</name>
    <message>
        <source>taken in, not reached</source>
        <extracomment>A run stopped before the cargo reached the height marker, which the student counts.</extracomment>
        <translation>учтён, не достиг</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>годен</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <extracomment>%1 the student&apos;s own reason for leaving the run out of the analysis.</extracomment>
        <translation>исключён: %1</translation>
    </message>
    <message>
        <source>not reached</source>
        <extracomment>The light gate&apos;s time of a run stopped before the cargo reached the height marker.</extracomment>
        <translation>не достиг</translation>
    </message>
</context>
<context>
    <name>CSaveFileDialog</name>
    <message>
        <source>The name holds a line break, a tab or another control character, which a file name should not.

Please type the name again.</source>
        <translation>Имя содержит перевод строки, табуляцию или другой управляющий символ, чего в имени файла быть не должно.

Введите имя заново.</translation>
    </message>
    <message>
        <source>The name “%1” holds a double quote (&quot;), which the file dialog would take for a list of names and so save under another.

Please choose a name without one.</source>
        <translation>Имя «%1» содержит двойную кавычку (&quot;), которую диалог файлов принял бы за список имён и сохранил бы под другим.

Выберите имя без неё.</translation>
    </message>
    <message>
        <source>“%1” is a pattern of names (* and ? stand for any letters), not the name of a file.

Please type the file&apos;s own name.</source>
        <translation>«%1» — это шаблон имён (* и ? заменяют любые буквы), а не имя файла.

Введите само имя файла.</translation>
    </message>
</context>
<context>
    <name>CStudentFields</name>
    <message>
        <source>Student&apos;s name</source>
        <translation>Имя ученика</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>&amp;Student:</source>
        <translation>&amp;Ученик:</translation>
    </message>
    <message>
        <source>Cl&amp;ass:</source>
        <translation>&amp;Класс:</translation>
    </message>
    <message>
        <source>On the lab report&apos;s first page, under its title</source>
        <translation>На первой странице отчёта, под заголовком</translation>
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
        <translation>Ускорение груза: a = 2h / t², ± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)</translation>
    </message>
    <message>
        <source>From the mean time: a = 2h / t², ± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)</source>
        <translation>По среднему времени: a = 2h / t², ± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)</translation>
    </message>
    <message>
        <source>ε (rad/s²)</source>
        <translation>ε (rad/s²)</translation>
    </message>
    <message>
        <source>Angular acceleration of the cross: ε = a / r, ± u(ε) = u(a) / r</source>
        <translation>Угловое ускорение крестовины: ε = a / r, ± u(ε) = u(a) / r</translation>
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
        <translation>Момент силы натяжения нити: M = m·r·(g − a), g = {g} m/s², ± u(M) = m·r·u(a)</translation>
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
        <translation>Момент инерции по опыту: I = M / ε, ± u(I) = m·r²·g·u(a) / a²</translation>
    </message>
    <message>
        <source>I = M / ε, ± u(I) = m·r²·g·u(a) / a²</source>
        <translation>I = M / ε, ± u(I) = m·r²·g·u(a) / a²</translation>
    </message>
    <message>
        <source>I theory (kg·m²)</source>
        <translation>I теор. (kg·m²)</translation>
    </message>
    <message>
        <source>I theory = 4·m0·R² + I0 = {4m0} kg · R² + {I0} kg·m², exact</source>
        <translation>I теор. = 4·m0·R² + I0 = {4m0} kg · R² + {I0} kg·m², точно</translation>
    </message>
    <message>
        <source>difference (%)</source>
        <translation>разница (%)</translation>
    </message>
    <message>
        <source>(I − I theory) / I theory · 100, ± u(I) / I theory · 100</source>
        <translation>(I − I теор.) / I теор. · 100, ± u(I) / I теор. · 100</translation>
    </message>
    <message>
        <source>(I − I theory) / u(I): I agrees with theory within 2 u and differs beyond</source>
        <translation>(I − I теор.) / u(I): I согласуется с теорией в пределах 2 u и расходится за ними</translation>
    </message>
    <message>
        <source>I vs theory</source>
        <extracomment>The column of whether a run&apos;s or a series&apos; I agrees with theory.</extracomment>
        <translation>I и теория</translation>
    </message>
    <message>
        <source>run</source>
        <translation>опыт</translation>
    </message>
    <message>
        <source>The run&apos;s number, in the order of recording</source>
        <translation>Номер опыта в порядке записи</translation>
    </message>
    <message>
        <source>m (kg)</source>
        <translation>m (kg)</translation>
    </message>
    <message>
        <source>Mass of the cargo on the thread</source>
        <translation>Масса груза на нити</translation>
    </message>
    <message>
        <source>r (m)</source>
        <translation>r (m)</translation>
    </message>
    <message>
        <source>Radius of the pulley step the thread is wound on</source>
        <translation>Радиус ступени шкива, на которую намотана нить</translation>
    </message>
    <message>
        <source>R (m)</source>
        <translation>R (m)</translation>
    </message>
    <message>
        <source>Distance of the rod weights from the axis</source>
        <translation>Расстояние грузов на стержнях от оси</translation>
    </message>
    <message>
        <source>h (m)</source>
        <translation>h (m)</translation>
    </message>
    <message>
        <source>Height of the fall; blank without an accepted height of up to {hmax} cm; ± u(h), half a centimetre</source>
        <translation>Высота падения; пусто без принятой высоты до {hmax} cm; ± u(h), полсантиметра</translation>
    </message>
    <message>
        <source>t (s)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>The stopwatch at STOP; ± u(t), the spread of your stopwatch against the light gate (from 3 valid runs with both times; 0.07 s, a typical reaction&apos;s, before)</source>
        <translation>Секундомер при STOP; ± u(t), разброс вашего секундомера относительно фотодатчика (от 3 годных опытов с обоими временами; до этого 0,07 s, как у типичной реакции)</translation>
    </message>
    <message>
        <source>light gate t (s)</source>
        <translation>фотодатчик t (s)</translation>
    </message>
    <message>
        <source>When the falling cargo first reached the height marker; ± u(t) = 10 ms / √12 for the 10 ms steps it counts (it is 5 ms late on average, not subtracted)</source>
        <translation>Когда падающий груз впервые достиг метки высоты; ± u(t) = 10 ms / √12 для шагов 10 ms, которые он отсчитывает (в среднем запаздывает на 5 ms, не вычитается)</translation>
    </message>
    <message>
        <source>validity</source>
        <translation>годность</translation>
    </message>
    <message>
        <source>Whether the run counts for the analysis, and if not, why</source>
        <translation>Учитывается ли опыт в обработке, а если нет, то почему</translation>
    </message>
    <message>
        <source>note</source>
        <translation>заметка</translation>
    </message>
    <message>
        <source>Your own remark on the run: double-click to edit</source>
        <translation>Ваше собственное замечание к опыту: двойной щелчок для правки</translation>
    </message>
    <message>
        <source>runs</source>
        <translation>опыты</translation>
    </message>
    <message>
        <source>The runs of the series: valid runs with equal m, r, R and h</source>
        <translation>Опыты серии: годные опыты с одинаковыми m, r, R и h</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Number of runs in the series</source>
        <translation>Число опытов в серии</translation>
    </message>
    <message>
        <source>Height of the fall, ± u(h), half a centimetre: one marker for every repeat</source>
        <translation>Высота падения, ± u(h), полсантиметра: одна метка на все повторения</translation>
    </message>
    <message>
        <source>mean t (s)</source>
        <translation>среднее t (s)</translation>
    </message>
    <message>
        <source>Mean of the runs&apos; times, from the time source chosen above; ± u(t) = √((s² + u²) / n + u0²), the runs&apos; spread s and what differs from run to run in their own u(t) (your reaction) reduced by the n repeats, and what does not (the light gate&apos;s step, u0)</source>
        <translation>Среднее времён опытов по выбранному выше источнику времени; ± u(t) = √((s² + u²) / n + u0²): разброс опытов s и то, что меняется от опыта к опыту в их собственных u(t) (ваша реакция), уменьшенные n повторениями, и то, что не меняется (шаг фотодатчика, u0)</translation>
    </message>
    <message>
        <source>std. dev. t (s)</source>
        <translation>ст. откл. t (s)</translation>
    </message>
    <message>
        <source>Sample standard deviation of the runs&apos; times (n − 1); from 2 runs</source>
        <translation>Выборочное стандартное отклонение времён опытов (n − 1); от 2 опытов</translation>
    </message>
</context>
<context>
    <name>CUncertaintyText</name>
    <message>
        <source>agrees (%1)</source>
        <extracomment>A measured I against theory, %1 the deviation in standard uncertainties u, as &quot;+1.3 u&quot;.</extracomment>
        <translation>согласуется (%1)</translation>
    </message>
    <message>
        <source>differs (%1)</source>
        <translation>расходится (%1)</translation>
    </message>
    <message>
        <source>%1 lies within %2 u (fit %3)</source>
        <extracomment>%1 what theory expects, as &quot;I0 = 0.05 kg·m²&quot;; %2 how many standard uncertainties u; %3 the fit&apos;s deviation from it, as &quot;+1.3 u&quot;.</extracomment>
        <translation>%1 лежит в пределах %2 u (аппроксимация %3)</translation>
    </message>
    <message>
        <source>%1 lies beyond %2 u (fit %3)</source>
        <translation>%1 лежит за пределами %2 u (аппроксимация %3)</translation>
    </message>
    <message>
        <source>until %1 runs have both times, u(t) of a stopwatch time is %2, the typical spread of a stop by eye.</source>
        <extracomment>%1 how many runs it takes, %2 a time in seconds, as &quot;0.07 s&quot;.</extracomment>
        <translation>пока у %1 опытов нет обоих времён, u(t) времени секундомера равно %2 — типичному разбросу остановки на глаз.</translation>
    </message>
    <message>
        <source>Your stopwatch against the light gate: no valid run has both times yet; %1</source>
        <extracomment>%1 the sentence that begins &quot;until 3 runs have both times&quot;.</extracomment>
        <translation>Ваш секундомер против фотодатчика: ни у одного годного опыта пока нет обоих времён; %1</translation>
    </message>
    <message>
        <source>Your stopwatch against the light gate: early by %1 s on average over 1 run</source>
        <extracomment>%1 the mean delay in seconds, ± its uncertainty.</extracomment>
        <translation>Ваш секундомер против фотодатчика: в среднем раньше на %1 s по 1 опыту</translation>
    </message>
    <message numerus="yes">
        <source>Your stopwatch against the light gate: early by %1 s on average over %n runs</source>
        <translation>
            <numerusform>Ваш секундомер против фотодатчика: в среднем раньше на %1 s по %n опыту</numerusform>
            <numerusform>Ваш секундомер против фотодатчика: в среднем раньше на %1 s по %n опытам</numerusform>
            <numerusform>Ваш секундомер против фотодатчика: в среднем раньше на %1 s по %n опытам</numerusform>
        </translation>
    </message>
    <message>
        <source>Your stopwatch against the light gate: late by %1 s on average over 1 run</source>
        <extracomment>%1 the mean delay in seconds, ± its uncertainty.</extracomment>
        <translation>Ваш секундомер против фотодатчика: в среднем позже на %1 s по 1 опыту</translation>
    </message>
    <message numerus="yes">
        <source>Your stopwatch against the light gate: late by %1 s on average over %n runs</source>
        <translation>
            <numerusform>Ваш секундомер против фотодатчика: в среднем позже на %1 s по %n опыту</numerusform>
            <numerusform>Ваш секундомер против фотодатчика: в среднем позже на %1 s по %n опытам</numerusform>
            <numerusform>Ваш секундомер против фотодатчика: в среднем позже на %1 s по %n опытам</numerusform>
        </translation>
    </message>
    <message>
        <source>, standard deviation %1</source>
        <extracomment>Continues the sentence &quot;Your stopwatch against the light gate: late by ... s&quot;.</extracomment>
        <translation>, стандартное отклонение %1</translation>
    </message>
    <message>
        <source>; so u(t) of a stopwatch time is %1.</source>
        <extracomment>Ends the sentence &quot;Your stopwatch against the light gate: late by ... s&quot;.</extracomment>
        <translation>; значит, u(t) времени секундомера равно %1.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>No help is installed for %1.</source>
        <extracomment>%1 the program&apos;s name.</extracomment>
        <translation>Для %1 не установлена справка.</translation>
    </message>
</context>
<context>
    <name>CWnd</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>RowReason</name>
    <message>
        <source>no cargo</source>
        <extracomment>Why a run does not count: no cargo hung on the thread at STOP.</extracomment>
        <translation>нет груза</translation>
    </message>
    <message>
        <source>cargo changed during the run</source>
        <translation>груз изменён во время опыта</translation>
    </message>
    <message>
        <source>restarted during the run</source>
        <extracomment>&quot;New experiment&quot; was pressed during the run.</extracomment>
        <translation>перезапуск во время опыта</translation>
    </message>
    <message>
        <source>continued run</source>
        <extracomment>The run started without a reset, where an earlier run had left the cargo.</extracomment>
        <translation>продолженный опыт</translation>
    </message>
    <message>
        <source>not reached</source>
        <extracomment>STOP came before the cargo reached the height marker.</extracomment>
        <translation>не достиг</translation>
    </message>
</context>
</TS>
