<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AfxMessageBox</name>
    <message>
        <source>Non correct radius value</source>
        <translation>半径值不正确</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Kalvex Version 1.0</source>
        <translation>Kalvex 版本 1.0</translation>
    </message>
    <message>
        <source>Rotational dynamics lab</source>
        <extracomment>What the program is, under its name and version.</extracomment>
        <translation>转动动力学实验室</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>About Kalvex</source>
        <extracomment>The About box&apos;s title.</extracomment>
        <translation>关于 Kalvex</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter a number.</source>
        <translation>请输入一个数。</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>请输入 %1 到 %2 之间的数。</translation>
    </message>
</context>
<context>
    <name>CJournalEdits</name>
    <message>
        <source>Delete run %1</source>
        <translation>删除第 %1 次实验</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n runs</source>
        <translation>
            <numerusform>删除 %n 次实验</numerusform>
        </translation>
    </message>
    <message>
        <source>Note on run %1</source>
        <translation>第 %1 次实验的备注</translation>
    </message>
    <message>
        <source>Leave out run %1</source>
        <translation>排除第 %1 次实验</translation>
    </message>
    <message>
        <source>Take back run %1</source>
        <translation>恢复第 %1 次实验</translation>
    </message>
    <message>
        <source>New journal</source>
        <translation>新建日志</translation>
    </message>
    <message>
        <source>Open %1</source>
        <extracomment>A step that Undo takes back: the journal&apos;s file %1 opened.</extracomment>
        <translation>打开 %1</translation>
    </message>
    <message>
        <source>Student&apos;s name</source>
        <translation>学生姓名</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>班级</translation>
    </message>
</context>
<context>
    <name>CJournalExports</name>
    <message>
        <source>Save &amp;report as PDF...</source>
        <translation>将报告另存为 PDF(&amp;R)...</translation>
    </message>
    <message>
        <source>Save the lab report: the set-ups, the tables of runs and series, the plots with their fits and the formulas, as a PDF document</source>
        <translation>保存实验报告：各装置设置、实验与系列表格、带拟合的图表及公式，保存为 PDF 文档</translation>
    </message>
    <message>
        <source>Save &amp;plot as...</source>
        <translation>图表另存为(&amp;P)...</translation>
    </message>
    <message>
        <source>Save the plot shown as a PNG image of %1 x %2 pixels or as an SVG drawing</source>
        <translation>将显示的图表保存为 %1 x %2 像素的 PNG 图像或 SVG 矢量图</translation>
    </message>
    <message>
        <source>Copy plo&amp;t</source>
        <translation>复制图表(&amp;T)</translation>
    </message>
    <message>
        <source>Copy the plot shown as an image</source>
        <translation>将显示的图表作为图像复制</translation>
    </message>
    <message>
        <source>Save the lab report as PDF</source>
        <translation>将实验报告另存为 PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <source>Lab report</source>
        <translation>实验报告</translation>
    </message>
    <message>
        <source>Writing the lab report to %1...</source>
        <translation>正在将实验报告写入 %1...</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Save the plot</source>
        <translation>保存图表</translation>
    </message>
    <message>
        <source>PNG images (*.png);;SVG drawings (*.svg)</source>
        <translation>PNG 图像 (*.png);;SVG 矢量图 (*.svg)</translation>
    </message>
    <message>
        <source>The plot</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>%1 could not be written to %2:
%3</source>
        <translation>%1 无法写入 %2：
%3</translation>
    </message>
</context>
<context>
    <name>CJournalFileBar</name>
    <message>
        <source>Lab journals (*.kalvex.csv);;CSV files (*.csv);;All files (*)</source>
        <extracomment>File dialog&apos;s filters: the patterns in parentheses stay as they are.</extracomment>
        <translation>实验日志 (*.kalvex.csv);;CSV 文件 (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>&amp;New journal</source>
        <translation>新建日志(&amp;N)</translation>
    </message>
    <message>
        <source>Start an empty journal, kept in the data folder; the file this one is on stays as it is (Ctrl+N)</source>
        <translation>开始一个空日志，保存在数据文件夹中；当前日志所在的文件保持不变 (Ctrl+N)</translation>
    </message>
    <message>
        <source>&amp;Open journal...</source>
        <translation>打开日志(&amp;O)...</translation>
    </message>
    <message>
        <source>Work on a journal&apos;s file from now on, in place of this journal (Ctrl+O)</source>
        <translation>从现在起改用某个日志文件，代替当前日志 (Ctrl+O)</translation>
    </message>
    <message>
        <source>Recent &amp;journals</source>
        <translation>最近的日志(&amp;J)</translation>
    </message>
    <message>
        <source>The journals you opened or saved last</source>
        <translation>您最近打开或保存的日志</translation>
    </message>
    <message>
        <source>Sa&amp;ve journal as...</source>
        <translation>日志另存为(&amp;V)...</translation>
    </message>
    <message>
        <source>Save the journal in a file of your own and work on that file from now on: every change is saved there (Ctrl+S)</source>
        <translation>将日志保存到您自己的文件中，并从现在起使用该文件：每次更改都保存在那里 (Ctrl+S)</translation>
    </message>
    <message>
        <source>The kept journal could not be read (%1); it was set aside unchanged as %2.</source>
        <translation>无法读取保存的日志（%1）；已原样另存为 %2。</translation>
    </message>
    <message>
        <source>The kept journal %1 could not be read (%2); it was left as it is.</source>
        <translation>无法读取保存的日志 %1（%2）；已保持原样。</translation>
    </message>
    <message>
        <source>The journal %1 could not be read (%2); it was left as it is, and the kept journal came back instead.</source>
        <translation>无法读取日志 %1（%2）；已保持原样，改为恢复保存的日志。</translation>
    </message>
    <message>
        <source>The runs that the kept journal held, in no file of yours, were set aside unchanged as %1.</source>
        <translation>保存的日志中不在您任何文件里的实验，已原样另存为 %1。</translation>
    </message>
    <message>
        <source>This journal is read from %1, not kept there: %2. Its changes and new runs are in memory only; save them with Save journal as... before closing.</source>
        <translation>此日志从 %1 读取，但不在那里保存：%2。其更改和新实验只在内存中；关闭前请用“日志另存为...”保存。</translation>
    </message>
    <message>
        <source>This journal is not kept: %1. Its runs are in memory only; save them with Save journal as... before closing.</source>
        <translation>此日志未保存：%1。其实验只在内存中；关闭前请用“日志另存为...”保存。</translation>
    </message>
    <message>
        <source>The journal could not be kept in %1: %2. Its runs are safe in memory while the program runs, and each change tries again; Save journal as... writes them elsewhere.</source>
        <translation>日志无法保存到 %1：%2。程序运行期间其实验安全地保存在内存中，每次更改都会重试；“日志另存为...”可将其写到别处。</translation>
    </message>
    <message>
        <source>1 run came back from %1 as saved on %2 at %3.</source>
        <extracomment>%1 the file, %2 the day, %3 the time of day.</extracomment>
        <translation>1 次实验已从 %1 恢复，为 %2 %3 保存时的状态。</translation>
    </message>
    <message numerus="yes">
        <source>%n runs came back from %1 as saved on %2 at %3.</source>
        <translation>
            <numerusform>%n 次实验已从 %1 恢复，为 %2 %3 保存时的状态。</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run came back from the journal as kept on %1 at %2.</source>
        <extracomment>The journal kept in the program&apos;s data folder; %1 the day, %2 the time of day.</extracomment>
        <translation>1 次实验已从日志恢复，为 %1 %2 保存时的状态。</translation>
    </message>
    <message numerus="yes">
        <source>%n runs came back from the journal as kept on %1 at %2.</source>
        <translation>
            <numerusform>%n 次实验已从日志恢复，为 %1 %2 保存时的状态。</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run came back.</source>
        <translation>1 次实验已恢复。</translation>
    </message>
    <message numerus="yes">
        <source>%n runs came back.</source>
        <translation>
            <numerusform>%n 次实验已恢复。</numerusform>
        </translation>
    </message>
    <message>
        <source>Start a new, empty journal? The 1 run of this one is in no file of yours: the kept journal in the data folder is emptied (Undo brings it back while the laboratory runs).</source>
        <translation>开始一个新的空日志吗？当前日志的 1 次实验不在您的任何文件中：数据文件夹中保存的日志将被清空（实验室运行期间可用“撤销”找回）。</translation>
    </message>
    <message numerus="yes">
        <source>Start a new, empty journal? The %n runs of this one are in no file of yours: the kept journal in the data folder is emptied (Undo brings them back while the laboratory runs).</source>
        <translation>
            <numerusform>开始一个新的空日志吗？当前日志的 %n 次实验不在您的任何文件中：数据文件夹中保存的日志将被清空（实验室运行期间可用“撤销”找回）。</numerusform>
        </translation>
    </message>
    <message>
        <source>Open a lab journal</source>
        <translation>打开实验日志</translation>
    </message>
    <message>
        <source>The journal could not be opened from %1:
%2

Nothing was loaded; the journal is as it was.</source>
        <translation>无法从 %1 打开日志：
%2

未加载任何内容；日志保持原样。</translation>
    </message>
    <message>
        <source>No journal opened or saved yet</source>
        <translation>尚未打开或保存过日志</translation>
    </message>
    <message>
        <source>Save the journal as</source>
        <translation>日志另存为</translation>
    </message>
    <message>
        <source>The journal could not be saved as %1:
%2</source>
        <translation>日志无法另存为 %1：
%2</translation>
    </message>
    <message>
        <source>Save the 1 run to a file before the laboratory closes?</source>
        <translation>在实验室关闭前将这 1 次实验保存到文件吗？</translation>
    </message>
    <message numerus="yes">
        <source>Save the %n runs to a file before the laboratory closes?</source>
        <translation>
            <numerusform>在实验室关闭前将这 %n 次实验保存到文件吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>They could not be kept in the data folder: %1. Discard loses them.</source>
        <translation>无法将它们保存在数据文件夹中：%1。选择“放弃”将丢失它们。</translation>
    </message>
</context>
<context>
    <name>CJournalFileDialog</name>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
找不到文件。
请确认文件名是否正确。</translation>
    </message>
    <message>
        <source>%1
The folder %2 does not exist.
Please choose a folder that does.</source>
        <translation>%1
文件夹 %2 不存在。
请选择一个存在的文件夹。</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要替换它吗？</translation>
    </message>
</context>
<context>
    <name>CJournalLink</name>
    <message>
        <source>Lab &amp;journal...</source>
        <extracomment>The laboratory&apos;s window menu entry that shows the lab journal&apos;s window; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>实验日志(&amp;J)...</translation>
    </message>
</context>
<context>
    <name>CJournalPrompts</name>
    <message>
        <source>Lab journal</source>
        <translation>实验日志</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>保存(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>放弃(&amp;D)</translation>
    </message>
</context>
<context>
    <name>CJournalWindow</name>
    <message>
        <source>not kept</source>
        <extracomment>In the window&apos;s title, in place of a file&apos;s name.</extracomment>
        <translation>未保存</translation>
    </message>
    <message>
        <source>kept journal</source>
        <translation>保存的日志</translation>
    </message>
    <message>
        <source>Lab journal - %1</source>
        <extracomment>The window&apos;s title; %1 the journal&apos;s file name.</extracomment>
        <translation>实验日志 - %1</translation>
    </message>
    <message>
        <source>Analyse the time shown when STOP was pressed</source>
        <translation>分析按下 STOP 时显示的时间</translation>
    </message>
    <message>
        <source>Light &amp;gate</source>
        <translation>光电门(&amp;G)</translation>
    </message>
    <message>
        <source>Analyse the time at which the cargo first reached the height marker</source>
        <translation>分析重物首次到达高度标记的时刻</translation>
    </message>
    <message>
        <source>Time for the analysis:</source>
        <translation>用于分析的时间：</translation>
    </message>
    <message>
        <source>The note was not kept: with it the journal&apos;s notes would hold more than the %1 characters that they can hold in all.</source>
        <translation>备注未保存：加上它，日志的备注总共将超过可容纳的 %1 个字符。</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>实验</translation>
    </message>
    <message>
        <source>Series of repeats</source>
        <translation>重复实验系列</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>导出 CSV(&amp;X)...</translation>
    </message>
    <message>
        <source>Save the table of runs as a CSV file</source>
        <translation>将实验表格保存为 CSV 文件</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the table of runs as tab-separated text (Ctrl+C)</source>
        <translation>将实验表格复制为制表符分隔的文本 (Ctrl+C)</translation>
    </message>
    <message>
        <source>About and l&amp;icence</source>
        <translation>关于与许可(&amp;I)</translation>
    </message>
    <message>
        <source>The program&apos;s version and licence, in the handbook</source>
        <translation>程序的版本与许可，见手册</translation>
    </message>
    <message>
        <source>&amp;Delete selected rows</source>
        <translation>删除所选行(&amp;D)</translation>
    </message>
    <message>
        <source>Remove the selected runs from the journal (Delete)</source>
        <translation>从日志中删除所选实验 (Delete)</translation>
    </message>
    <message>
        <source>&amp;Leave out...</source>
        <translation>排除(&amp;L)...</translation>
    </message>
    <message>
        <source>Leave the selected runs out of the analysis, for a reason you give</source>
        <translation>按您给出的理由将所选实验排除在分析之外</translation>
    </message>
    <message>
        <source>Ta&amp;ke back</source>
        <translation>恢复(&amp;K)</translation>
    </message>
    <message>
        <source>Let the selected runs count again: those you left out, and those stopped before the cargo reached the marker</source>
        <translation>让所选实验重新计入：您排除的，以及重物到达标记前就停止的</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Take back the last change (Ctrl+Z)</source>
        <translation>撤销上一次更改 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>重做(&amp;E)</translation>
    </message>
    <message>
        <source>Make the change taken back again (Ctrl+Shift+Z)</source>
        <translation>重新执行已撤销的更改 (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>No runs yet: each STOP in the laboratory adds one.</source>
        <translation>尚无实验：实验室中每按一次 STOP 就添加一次。</translation>
    </message>
    <message>
        <source>No runs yet</source>
        <translation>尚无实验</translation>
    </message>
    <message>
        <source>1 run, %1 valid</source>
        <translation>1 次实验，%1 次有效</translation>
    </message>
    <message numerus="yes">
        <source>%n runs, %1 valid</source>
        <extracomment>The runs of the journal and how many of them count.</extracomment>
        <translation>
            <numerusform>%n 次实验，%1 次有效</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The window&apos;s status line: how many runs, then where their changes are saved.</extracomment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>in memory only, not kept</source>
        <translation>仅在内存中，未保存</translation>
    </message>
    <message>
        <source>the last change is not saved (see above)</source>
        <translation>上一次更改未保存（见上文）</translation>
    </message>
    <message>
        <source>every change is saved in %1</source>
        <translation>每次更改都保存在 %1 中</translation>
    </message>
    <message>
        <source>changed since the last export</source>
        <translation>自上次导出后已更改</translation>
    </message>
    <message>
        <source>exported</source>
        <translation>已导出</translation>
    </message>
    <message>
        <source>kept in the data folder, in no file of yours</source>
        <translation>保存在数据文件夹中，不在您的任何文件里</translation>
    </message>
    <message>
        <source>kept in the data folder</source>
        <translation>保存在数据文件夹中</translation>
    </message>
    <message>
        <source>Undo %1 (Ctrl+Z)</source>
        <extracomment>%1 the step to be undone, as &quot;Delete run 3&quot;.</extracomment>
        <translation>撤销%1 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo %1 (Ctrl+Shift+Z)</source>
        <translation>重做%1 (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>CSV, decimal point (*.csv)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is.</extracomment>
        <translation>CSV，小数点 (*.csv)</translation>
    </message>
    <message>
        <source>CSV for decimal-comma spreadsheets, semicolons (*.csv)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is.</extracomment>
        <translation>用于小数逗号电子表格的 CSV，分号分隔 (*.csv)</translation>
    </message>
    <message>
        <source>Export the journal as CSV</source>
        <translation>将日志导出为 CSV</translation>
    </message>
    <message>
        <source>The journal could not be written to %1:
%2</source>
        <translation>日志无法写入 %1：
%2</translation>
    </message>
    <message>
        <source>Why is run %1 left out of the analysis?</source>
        <translation>为什么将第 %1 次实验排除在分析之外？</translation>
    </message>
    <message numerus="yes">
        <source>Why are these %n runs left out of the analysis?</source>
        <translation>
            <numerusform>为什么将这 %n 次实验排除在分析之外？</numerusform>
        </translation>
    </message>
    <message>
        <source>The reason was not kept: with it the journal&apos;s notes and reasons would hold more than the %1 characters that they can hold in all.</source>
        <translation>理由未保存：加上它，日志的备注和理由总共将超过可容纳的 %1 个字符。</translation>
    </message>
    <message>
        <source>Stop&amp;watch</source>
        <translation>秒表(&amp;W)</translation>
    </message>
    <message>
        <source>S&amp;how calculations</source>
        <translation>显示计算(&amp;H)</translation>
    </message>
</context>
<context>
    <name>CKalvexDlg</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Closes the laboratory, as the close box does.</extracomment>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Opens the handbook; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>START</source>
        <extracomment>Starts the fall of the cargo and the stopwatch; in capitals on the apparatus&apos;s panel.</extracomment>
        <translation>开始</translation>
    </message>
    <message>
        <source>h, sm</source>
        <extracomment>Above the field of the height of the fall h; &quot;sm&quot; stands for centimetres (cm). A label of 27 pixels: keep it as short as &quot;h, cm&quot;.</extracomment>
        <translation>h, cm</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>Stops the fall and the stopwatch; in capitals on the apparatus&apos;s panel.</extracomment>
        <translation>停止</translation>
    </message>
    <message>
        <source>time, s</source>
        <extracomment>Above the stopwatch&apos;s field: the time of the fall in seconds.</extracomment>
        <translation>时间, s</translation>
    </message>
    <message>
        <source>Set the R value using the slider</source>
        <extracomment>Above the slider that sets R, the distance of the four rod weights from the axis.</extracomment>
        <translation>用滑块设置 R 值</translation>
    </message>
    <message>
        <source>R, m</source>
        <extracomment>Above the field of R in metres, the distance of the rod weights from the axis.</extracomment>
        <translation>R, m</translation>
    </message>
    <message>
        <source>Set of cargoes</source>
        <extracomment>Title of the group of the five slotted weights that hang on the thread.</extracomment>
        <translation>砝码组</translation>
    </message>
    <message>
        <source>20 grams</source>
        <extracomment>A slotted weight of 20 g hung on the thread.</extracomment>
        <translation>20 克</translation>
    </message>
    <message>
        <source>30 grams</source>
        <translation>30 克</translation>
    </message>
    <message>
        <source>40 grams</source>
        <translation>40 克</translation>
    </message>
    <message>
        <source>50 grams</source>
        <translation>50 克</translation>
    </message>
    <message>
        <source>60 grams</source>
        <translation>60 克</translation>
    </message>
    <message>
        <source>General cargoes massa, kg</source>
        <extracomment>Above the field of the total mass of the weights on the thread, in kilograms.</extracomment>
        <translation>砝码总质量, kg</translation>
    </message>
    <message>
        <source>The choice of the pulley</source>
        <extracomment>Title of the group of the two steps of the pulley that the thread is wound on.</extracomment>
        <translation>选择塔轮</translation>
    </message>
    <message>
        <source>Small pulley</source>
        <extracomment>The pulley&apos;s small step, radius 0.02 m.</extracomment>
        <translation>小塔轮</translation>
    </message>
    <message>
        <source>Big pulley</source>
        <extracomment>The pulley&apos;s big step, radius 0.04 m.</extracomment>
        <translation>大塔轮</translation>
    </message>
    <message>
        <source>New experiment</source>
        <extracomment>Puts the cross, the pulley and the cargo back to the start of a fall.</extracomment>
        <translation>新实验</translation>
    </message>
    <message>
        <source>Kalvex pendulum</source>
        <extracomment>The laboratory&apos;s title: the program&apos;s name, as the desktop&apos;s menu shows it.</extracomment>
        <translation>Kalvex 摆</translation>
    </message>
    <message>
        <source>&amp;About Kalvex...</source>
        <extracomment>The window menu&apos;s entry that opens the About box; &amp; marks the letter that chooses it.</extracomment>
        <translation>关于 Kalvex(&amp;A)...</translation>
    </message>
    <message>
        <source>Picture of the apparatus</source>
        <extracomment>What a screen reader calls the laboratory&apos;s picture of the cross, the pulley and the cargo.</extracomment>
        <translation>实验装置图</translation>
    </message>
    <message>
        <source>Right click or Shift+F10: the window menu, with the lab journal (Ctrl+J)</source>
        <extracomment>The tool tip of the picture; the keys named as the language&apos;s keyboards name them.</extracomment>
        <translation>右键单击或按 Shift+F10：窗口菜单，其中有实验记录本 (Ctrl+J)</translation>
    </message>
</context>
<context>
    <name>CLabReport</name>
    <message>
        <source>the stopwatch&apos;s times, read at STOP (t)</source>
        <translation>秒表的时间，在 STOP 时读取 (t)</translation>
    </message>
    <message>
        <source>the light gate&apos;s times, when the cargo first reached the height marker (light gate t)</source>
        <translation>光电门的时间，即重物首次到达高度标记的时刻 (光电门 t)</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 次实验</translation>
    </message>
    <message>
        <source>Lab report: the moment of inertia of a cross pendulum</source>
        <translation>实验报告：十字摆的转动惯量</translation>
    </message>
    <message>
        <source>Kalvex pendulum, made on %1 at %2.</source>
        <extracomment>%1 the day, %2 the time of day the report was made.</extracomment>
        <translation>Kalvex 摆，生成于 %1 %2。</translation>
    </message>
    <message>
        <source>%1, %2 valid, in %3. The analysis takes %4.</source>
        <extracomment>%1 the runs, as &quot;12 runs&quot;; %2 how many of them count; %3 the series, as &quot;3 series&quot;; %4 the times that the analysis takes.</extracomment>
        <translation>%1，其中 %2 次有效，共 %3。分析采用%4。</translation>
    </message>
    <message>
        <source>The apparatus: g = %1 m/s², the four rod weights together 4·m0 = %2 kg, the cross without them I0 = %3 kg·m².</source>
        <translation>装置：g = %1 m/s²，四个杆上重物合计 4·m0 = %2 kg，不含重物的十字架 I0 = %3 kg·m²。</translation>
    </message>
    <message>
        <source>the spread of the stopwatch against the light gate over %1</source>
        <translation>秒表相对光电门在 %1 上的离散</translation>
    </message>
    <message>
        <source>the typical spread of a stop by eye, until %1 runs have both times</source>
        <translation>肉眼停表的典型离散，直到 %1 次实验同时具有两种时间</translation>
    </message>
    <message>
        <source>Every measured number is given ± its standard uncertainty u, and the values derived from it by first-order propagation (section 6). u(h) = %1 m: the marker is set by whole centimetres. u(t) = %2 s for a stopwatch time, %3. u(t) = %4 s for a light gate time: the model&apos;s 10 ms step / √12; the gate is late by %5 s on average, which is stated here and not subtracted. m, r, R, g, 4·m0 and I0 are exact. A value &quot;agrees&quot; with theory within %6 u of it and &quot;differs&quot; beyond.</source>
        <translation>每个测量值都给出 ± 其标准不确定度 u，由其经一阶传递得到的导出值也是如此（第 6 节）。u(h) = %1 m：标记按整厘米设置。秒表时间的 u(t) = %2 s，%3。光电门时间的 u(t) = %4 s：模型的 10 ms 步长 / √12；光电门平均滞后 %5 s，此处注明而不扣除。m、r、R、g、4·m0 和 I0 为精确值。数值在理论值的 %6 u 以内为“相符”，超出为“不符”。</translation>
    </message>
    <message>
        <source>1. The set-up of each series</source>
        <translation>1. 各系列的装置设置</translation>
    </message>
    <message>
        <source>No series: no run counts for the analysis.</source>
        <translation>没有系列：没有实验计入分析。</translation>
    </message>
    <message>
        <source>A series holds the valid runs with equal cargo mass m, pulley radius r, distance R of the rod weights and height h.</source>
        <translation>一个系列包含重物质量 m、滑轮半径 r、杆上重物距离 R 和高度 h 都相同的有效实验。</translation>
    </message>
    <message>
        <source>series</source>
        <translation>系列</translation>
    </message>
    <message>
        <source>2. The runs</source>
        <translation>2. 实验</translation>
    </message>
    <message>
        <source>Every run that STOP ended, in the order of recording. A run counts when it started at rest at the 0 mark and nothing was changed on the way; the others are grey, with the reason, and left out of the series and the plots.</source>
        <translation>按记录顺序列出每次以 STOP 结束的实验。实验从 0 标记处静止开始且途中未作任何改变时才计入；其余以灰色显示并附理由，不计入系列和图表。</translation>
    </message>
    <message>
        <source>Each run&apos;s readings have the same standard uncertainties: u(h) = %1 m, u(t) = %2 s for the stopwatch and %3 s for the light gate.</source>
        <translation>每次实验的读数具有相同的标准不确定度：u(h) = %1 m，秒表 u(t) = %2 s，光电门 %3 s。</translation>
    </message>
    <message>
        <source>The values derived from each run</source>
        <translation>由每次实验导出的值</translation>
    </message>
    <message>
        <source>The journal holds %1 runs: these tables list the last %2, runs %3 to %4, and leave out the first %5. The journal&apos;s CSV file (&quot;Export CSV...&quot;) holds every run, and the series and the plots below take every valid run.</source>
        <translation>日志共有 %1 次实验：这些表格列出最后 %2 次，即第 %3 至 %4 次，省略了前 %5 次。日志的 CSV 文件（“导出 CSV...”）包含每次实验，下面的系列和图表采用每次有效实验。</translation>
    </message>
    <message>
        <source>A note of more than %1 characters shows its first ones and its length; the journal and its CSV file keep it whole.</source>
        <translation>超过 %1 个字符的备注只显示开头和长度；日志及其 CSV 文件保存完整内容。</translation>
    </message>
    <message>
        <source>The journal&apos;s runs form %1 series: these tables list the first %2 and leave out %3, which the journal window&apos;s table of series of repeats lists; the plots take every series.</source>
        <translation>日志中的实验构成 %1 个系列：这些表格列出前 %2 个，省略 %3 个，它们列在日志窗口的重复实验系列表中；图表采用每个系列。</translation>
    </message>
    <message>
        <source>3. The series: means and deviations</source>
        <translation>3. 系列：平均值与偏差</translation>
    </message>
    <message>
        <source>No series.</source>
        <translation>没有系列。</translation>
    </message>
    <message>
        <source>The mean time of each series ± its standard uncertainty and the sample standard deviation of its times, and the values derived from the mean time ± theirs.</source>
        <translation>每个系列的平均时间 ± 其标准不确定度、其时间的样本标准差，以及由平均时间导出的值 ± 其不确定度。</translation>
    </message>
    <message>
        <source>The values derived from each series&apos; mean time</source>
        <translation>由每个系列平均时间导出的值</translation>
    </message>
    <message>
        <source>4. The stopwatch against the light gate</source>
        <translation>4. 秒表与光电门对比</translation>
    </message>
    <message>
        <source>The delay of each run is its stopwatch time less its light gate time. Its spread is the u(t) of each stopwatch time, which a series&apos; mean reduces. Its mean is a bias that no repeat removes: a late stop makes t long, a small and I large, by about 2 × delay / t.</source>
        <translation>每次实验的延迟是其秒表时间减去光电门时间。其离散即每个秒表时间的 u(t)，系列平均值会减小它。其平均值是任何重复都无法消除的系统偏差：停表偏晚会使 t 偏长、a 偏小、I 偏大，约为 2 × 延迟 / t。</translation>
    </message>
    <message>
        <source>This analysis takes the light gate&apos;s times, which the delay does not touch.</source>
        <translation>本分析采用光电门的时间，不受延迟影响。</translation>
    </message>
    <message>
        <source>Here it moves I by %1 % for the series of the shortest mean time (%2 s) and by %3 % for that of the longest (%4 s), were the analysis the stopwatch&apos;s: the short falls most, which lifts the intercept of I against R².</source>
        <translation>若分析采用秒表时间，这里它使平均时间最短的系列（%2 s）的 I 偏移 %1 %，最长的系列（%4 s）偏移 %3 %：短距离下落受影响最大，这会抬高 I 对 R² 的截距。</translation>
    </message>
    <message>
        <source>5. The plots</source>
        <translation>5. 图表</translation>
    </message>
    <message>
        <source>Each point is a series, with error bars of ± its standard uncertainty (a bar smaller than the point hides behind it; on ε against M one slanted bar, as both come from one a). The points of series that share the settings a plot holds fixed form a line, and the weighted least-squares line through them, each point weighed by 1 / u², is drawn from 0 to the last point. Under each plot: the slope and the intercept ± their standard uncertainties, whether the theory lies within 2 u of them, and χ² per degree of freedom.</source>
        <translation>每个点是一个系列，带有 ± 其标准不确定度的误差棒（比点小的误差棒隐藏在点后；在 ε 对 M 图上为一条斜误差棒，因为两者来自同一个 a）。图表所固定设置相同的系列的点构成一条线，穿过它们的加权最小二乘直线（每点权重为 1 / u²）从 0 画到最后一点。每个图表下方给出：斜率和截距 ± 其标准不确定度、理论值是否在其 2 u 以内，以及每自由度的 χ²。</translation>
    </message>
    <message>
        <source>6. The formulas</source>
        <translation>6. 公式</translation>
    </message>
    <message>
        <source>&lt;b&gt;mean t&lt;/b&gt; of a series of n runs: (t1 + … + tn) / n; its &lt;b&gt;std. dev. t&lt;/b&gt;: s = √(Σ (ti − mean t)² / (n − 1)), from 2 runs; its &lt;b&gt;u(mean t)&lt;/b&gt;: √((s² + u(t)²) / n) for the stopwatch, whose u(t) differs from run to run, and √(s² / n + u(t)²) for the light gate, whose step every repeat has alike. A series&apos; derived values come from its mean time.</source>
        <extracomment>Rich text: keep the tags &lt;b&gt; and &lt;/b&gt; around the quantities&apos; names.</extracomment>
        <translation>n 次实验系列的&lt;b&gt;平均 t&lt;/b&gt;：(t1 + … + tn) / n；其&lt;b&gt;标准差 t&lt;/b&gt;：s = √(Σ (ti − 平均 t)² / (n − 1))，至少 2 次实验；其 &lt;b&gt;u(平均 t)&lt;/b&gt;：秒表为 √((s² + u(t)²) / n)，因其 u(t) 每次实验不同；光电门为 √(s² / n + u(t)²)，因其步长对每次重复都相同。系列的导出值来自其平均时间。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fitted line&lt;/b&gt; y = slope · x + intercept through n points, each weighed by w = 1 / u², u² = u(y)² + slope² · u(x)² − 2 · slope · ρ · u(x) · u(y) (ρ = −1 for ε and M, which come from one a; 0 otherwise), the slope found by iterating: with the weighted means x̄ and ȳ, slope = Σ w (x − x̄)(y − ȳ) / Σ w (x − x̄)², intercept = ȳ − slope · x̄; u(slope) = 1 / √(Σ w (x − x̄)²), u(intercept) = √(1 / Σ w + x̄² / Σ w (x − x̄)²); χ²/ν = Σ w (y − intercept − slope · x)² / (n − 2), from 3 points.</source>
        <extracomment>Rich text: keep the tags &lt;b&gt; and &lt;/b&gt;.</extracomment>
        <translation>&lt;b&gt;拟合直线&lt;/b&gt; y = 斜率 · x + 截距，通过 n 个点，每点权重 w = 1 / u²，u² = u(y)² + 斜率² · u(x)² − 2 · 斜率 · ρ · u(x) · u(y)（ε 与 M 来自同一个 a，ρ = −1；否则为 0），斜率通过迭代求得：以加权平均值 x̄ 和 ȳ，斜率 = Σ w (x − x̄)(y − ȳ) / Σ w (x − x̄)²，截距 = ȳ − 斜率 · x̄；u(斜率) = 1 / √(Σ w (x − x̄)²)，u(截距) = √(1 / Σ w + x̄² / Σ w (x − x̄)²)；χ²/ν = Σ w (y − 截距 − 斜率 · x)² / (n − 2)，至少 3 个点。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Against theory&lt;/b&gt;: (value − theory) / u, where u is the value&apos;s standard uncertainty: it agrees within 2 u and differs beyond.</source>
        <extracomment>Rich text: keep the tags &lt;b&gt; and &lt;/b&gt;.</extracomment>
        <translation>&lt;b&gt;与理论对比&lt;/b&gt;：(数值 − 理论值) / u，u 为该数值的标准不确定度：在 2 u 以内为相符，超出为不符。</translation>
    </message>
    <message>
        <source>Lab report, %1</source>
        <translation>实验报告，%1</translation>
    </message>
    <message>
        <source>Student:</source>
        <translation>学生：</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>班级：</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n 次实验</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n series</source>
        <translation>
            <numerusform>%n 个系列</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CNoteEditorDelegate</name>
    <message>
        <source>A note holds at most %1 characters</source>
        <translation>备注最多 %1 个字符</translation>
    </message>
</context>
<context>
    <name>CPlotChart</name>
    <message>
        <source>The chart shows %1 of the plot&apos;s %2 lines, those with a fit first.</source>
        <translation>图表显示该图 %2 条线中的 %1 条，有拟合的优先。</translation>
    </message>
    <message>
        <source>A line of more than %1 points shows %1 of them, spread over it; its fit is of them all.</source>
        <translation>超过 %1 个点的线只显示其中均匀分布的 %1 个点；其拟合基于全部点。</translation>
    </message>
    <message>
        <source>One point, no line: %1</source>
        <extracomment>%1 the series whose settings make a line of one point.</extracomment>
        <translation>只有一个点，无法成线：%1</translation>
    </message>
    <message>
        <source>Points too close together in %1 for a line: %2</source>
        <extracomment>%1 the plot&apos;s x axis, %2 the lines whose points are too close together in it.</extracomment>
        <translation>在 %1 上点过于接近，无法成线：%2</translation>
    </message>
</context>
<context>
    <name>CPlotExport</name>
    <message>
        <source>A plot of the Kalvex pendulum&apos;s lab journal</source>
        <translation>Kalvex 摆实验日志中的图表</translation>
    </message>
    <message>
        <source>A plot is saved as a PNG image (.png) or an SVG drawing (.svg): give the name one of these endings.</source>
        <translation>图表保存为 PNG 图像 (.png) 或 SVG 矢量图 (.svg)：请为文件名加上其中一种扩展名。</translation>
    </message>
</context>
<context>
    <name>CPlotPage</name>
    <message>
        <source>Fitted lines</source>
        <translation>拟合直线</translation>
    </message>
</context>
<context>
    <name>CPlotText</name>
    <message>
        <source>unweighted: a point has no uncertainty</source>
        <extracomment>Follows a fit&apos;s slope and intercept, after &quot;; &quot;.</extracomment>
        <translation>未加权：有点没有不确定度</translation>
    </message>
    <message>
        <source>standard errors from 3 points on</source>
        <translation>标准误差需至少 3 个点</translation>
    </message>
    <message>
        <source>χ²/ν from 3 points on</source>
        <extracomment>Follows a fit&apos;s slope and intercept: χ²/ν is chi-squared per degree of freedom.</extracomment>
        <translation>χ²/ν 需至少 3 个点</translation>
    </message>
    <message>
        <source>slope %1 kg, %2; intercept %3 kg·m², %4</source>
        <extracomment>%1 the slope, %2 how it compares with theory, %3 the intercept, %4 how it compares.</extracomment>
        <translation>斜率 %1 kg，%2；截距 %3 kg·m²，%4</translation>
    </message>
    <message>
        <source>slope 1/I = %1 1/(kg·m²), %2, so I = %3 kg·m²; intercept %4 rad/s²</source>
        <translation>斜率 1/I = %1 1/(kg·m²)，%2，故 I = %3 kg·m²；截距 %4 rad/s²</translation>
    </message>
    <message>
        <source>1/I theory</source>
        <translation>1/I 理论值</translation>
    </message>
    <message>
        <source>slope a/2 = %1 m/s², %2, so a = %3 m/s²; intercept %4 m</source>
        <translation>斜率 a/2 = %1 m/s²，%2，故 a = %3 m/s²；截距 %4 m</translation>
    </message>
    <message>
        <source>a/2 theory</source>
        <translation>a/2 理论值</translation>
    </message>
    <message>
        <source>I against R²</source>
        <extracomment>A plot&apos;s title: I on the y axis, R² on the x axis.</extracomment>
        <translation>I 对 R²</translation>
    </message>
    <message>
        <source>ε against M</source>
        <translation>ε 对 M</translation>
    </message>
    <message>
        <source>h against t²</source>
        <translation>h 对 t²</translation>
    </message>
    <message>
        <source>Too few points for this plot. Each point is a series of valid runs with equal m, r, R and h; a line needs at least two points at different R with the same m, r and h.</source>
        <translation>此图的点太少。每个点是 m、r、R 和 h 都相同的一系列有效实验；一条线至少需要两个 R 不同而 m、r、h 相同的点。</translation>
    </message>
    <message>
        <source>Too few points for this plot. Each point is a series of valid runs with equal m, r, R and h; a line needs at least two points at different torques (another cargo or pulley) with the same R.</source>
        <translation>此图的点太少。每个点是 m、r、R 和 h 都相同的一系列有效实验；一条线至少需要两个力矩不同（换重物或滑轮）而 R 相同的点。</translation>
    </message>
    <message>
        <source>Too few points for this plot. Each point is a series of valid runs with equal m, r, R and h; a line needs at least two points at different heights with the same m, r and R.</source>
        <translation>此图的点太少。每个点是 m、r、R 和 h 都相同的一系列有效实验；一条线至少需要两个高度不同而 m、r、R 相同的点。</translation>
    </message>
</context>
<context>
    <name>CReactionTimeLabel</name>
    <message>
        <source>Your delay is t − light gate t of each valid run that has both. Its mean is a bias: it makes every stopwatch time long, a small and I large. Its spread is u(t) of one stopwatch time. The handbook (F1) explains both.</source>
        <translation>您的延迟是每次同时具有两种时间的有效实验的 t − 光电门 t。其平均值是系统偏差：使每个秒表时间偏长、a 偏小、I 偏大。其离散是一个秒表时间的 u(t)。手册 (F1) 对两者都有说明。</translation>
    </message>
</context>
<context>
    <name>CReportPrinter</name>
    <message>
        <source>The report was laid out on no page.</source>
        <translation>报告未排到任何页面上。</translation>
    </message>
    <message>
        <source>The PDF writer did not start.</source>
        <translation>PDF 写入器未能启动。</translation>
    </message>
    <message>
        <source>The PDF writer did not start page %1.</source>
        <translation>PDF 写入器未能开始第 %1 页。</translation>
    </message>
    <message>
        <source>The PDF writer did not finish the document.</source>
        <translation>PDF 写入器未能完成文档。</translation>
    </message>
</context>
<context>
    <name>CReportText</name>
    <message numerus="yes">
        <source>… (%n characters in all)</source>
        <extracomment>After the first characters of a long note in the lab report.</extracomment>
        <translation>
            <numerusform>…（共 %n 个字符）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… (%n runs)</source>
        <extracomment>After the first numbers of a long list of runs.</extracomment>
        <translation>
            <numerusform>…（共 %n 次实验）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRunCells</name>
    <message>
        <source>taken in, not reached</source>
        <extracomment>A run stopped before the cargo reached the height marker, which the student counts.</extracomment>
        <translation>已计入，未到达</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <extracomment>%1 the student&apos;s own reason for leaving the run out of the analysis.</extracomment>
        <translation>已排除：%1</translation>
    </message>
    <message>
        <source>not reached</source>
        <extracomment>The light gate&apos;s time of a run stopped before the cargo reached the height marker.</extracomment>
        <translation>未到达</translation>
    </message>
</context>
<context>
    <name>CSaveFileDialog</name>
    <message>
        <source>The name holds a line break, a tab or another control character, which a file name should not.

Please type the name again.</source>
        <translation>名称中含有换行符、制表符或其他控制字符，文件名不应包含这些字符。

请重新输入名称。</translation>
    </message>
    <message>
        <source>The name “%1” holds a double quote (&quot;), which the file dialog would take for a list of names and so save under another.

Please choose a name without one.</source>
        <translation>名称“%1”含有双引号 (&quot;)，文件对话框会将其当作名称列表，从而以别的名称保存。

请选择不含双引号的名称。</translation>
    </message>
    <message>
        <source>“%1” is a pattern of names (* and ? stand for any letters), not the name of a file.

Please type the file&apos;s own name.</source>
        <translation>“%1”是名称模式（* 和 ? 代表任意字符），不是文件名。

请输入文件本身的名称。</translation>
    </message>
</context>
<context>
    <name>CStudentFields</name>
    <message>
        <source>Student&apos;s name</source>
        <translation>学生姓名</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>班级</translation>
    </message>
    <message>
        <source>&amp;Student:</source>
        <translation>学生(&amp;S)：</translation>
    </message>
    <message>
        <source>Cl&amp;ass:</source>
        <translation>班级(&amp;A)：</translation>
    </message>
    <message>
        <source>On the lab report&apos;s first page, under its title</source>
        <translation>在实验报告第一页的标题下方</translation>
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
        <translation>重物的加速度：a = 2h / t²，± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)</translation>
    </message>
    <message>
        <source>From the mean time: a = 2h / t², ± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)</source>
        <translation>由平均时间：a = 2h / t²，± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)</translation>
    </message>
    <message>
        <source>ε (rad/s²)</source>
        <translation>ε (rad/s²)</translation>
    </message>
    <message>
        <source>Angular acceleration of the cross: ε = a / r, ± u(ε) = u(a) / r</source>
        <translation>十字架的角加速度：ε = a / r，± u(ε) = u(a) / r</translation>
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
        <translation>细线的力矩：M = m·r·(g − a)，g = {g} m/s²，± u(M) = m·r·u(a)</translation>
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
        <translation>由实验得到的转动惯量：I = M / ε，± u(I) = m·r²·g·u(a) / a²</translation>
    </message>
    <message>
        <source>I = M / ε, ± u(I) = m·r²·g·u(a) / a²</source>
        <translation>I = M / ε, ± u(I) = m·r²·g·u(a) / a²</translation>
    </message>
    <message>
        <source>I theory (kg·m²)</source>
        <translation>I 理论值 (kg·m²)</translation>
    </message>
    <message>
        <source>I theory = 4·m0·R² + I0 = {4m0} kg · R² + {I0} kg·m², exact</source>
        <translation>I 理论值 = 4·m0·R² + I0 = {4m0} kg · R² + {I0} kg·m²，精确</translation>
    </message>
    <message>
        <source>difference (%)</source>
        <translation>差值 (%)</translation>
    </message>
    <message>
        <source>(I − I theory) / I theory · 100, ± u(I) / I theory · 100</source>
        <translation>(I − I 理论值) / I 理论值 · 100，± u(I) / I 理论值 · 100</translation>
    </message>
    <message>
        <source>(I − I theory) / u(I): I agrees with theory within 2 u and differs beyond</source>
        <translation>(I − I 理论值) / u(I)：I 在 2 u 以内与理论相符，超出则不符</translation>
    </message>
    <message>
        <source>I vs theory</source>
        <extracomment>The column of whether a run&apos;s or a series&apos; I agrees with theory.</extracomment>
        <translation>I 与理论</translation>
    </message>
    <message>
        <source>run</source>
        <translation>实验</translation>
    </message>
    <message>
        <source>The run&apos;s number, in the order of recording</source>
        <translation>实验编号，按记录顺序</translation>
    </message>
    <message>
        <source>m (kg)</source>
        <translation>m (kg)</translation>
    </message>
    <message>
        <source>Mass of the cargo on the thread</source>
        <translation>细线上重物的质量</translation>
    </message>
    <message>
        <source>r (m)</source>
        <translation>r (m)</translation>
    </message>
    <message>
        <source>Radius of the pulley step the thread is wound on</source>
        <translation>细线所绕滑轮级的半径</translation>
    </message>
    <message>
        <source>R (m)</source>
        <translation>R (m)</translation>
    </message>
    <message>
        <source>Distance of the rod weights from the axis</source>
        <translation>杆上重物到转轴的距离</translation>
    </message>
    <message>
        <source>h (m)</source>
        <translation>h (m)</translation>
    </message>
    <message>
        <source>Height of the fall; blank without an accepted height of up to {hmax} cm; ± u(h), half a centimetre</source>
        <translation>下落高度；若无已接受的不超过 {hmax} cm 的高度则为空；± u(h)，半厘米</translation>
    </message>
    <message>
        <source>t (s)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>The stopwatch at STOP; ± u(t), the spread of your stopwatch against the light gate (from 3 valid runs with both times; 0.07 s, a typical reaction&apos;s, before)</source>
        <translation>STOP 时的秒表读数；± u(t)，您的秒表相对光电门的离散（至少 3 次同时具有两种时间的有效实验；此前为典型反应的 0.07 s）</translation>
    </message>
    <message>
        <source>light gate t (s)</source>
        <translation>光电门 t (s)</translation>
    </message>
    <message>
        <source>When the falling cargo first reached the height marker; ± u(t) = 10 ms / √12 for the 10 ms steps it counts (it is 5 ms late on average, not subtracted)</source>
        <translation>下落的重物首次到达高度标记的时刻；对其计数的 10 ms 步长，± u(t) = 10 ms / √12（平均滞后 5 ms，未扣除）</translation>
    </message>
    <message>
        <source>validity</source>
        <translation>有效性</translation>
    </message>
    <message>
        <source>Whether the run counts for the analysis, and if not, why</source>
        <translation>该实验是否计入分析，若否，原因为何</translation>
    </message>
    <message>
        <source>note</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Your own remark on the run: double-click to edit</source>
        <translation>您对该实验的备注：双击编辑</translation>
    </message>
    <message>
        <source>runs</source>
        <translation>实验</translation>
    </message>
    <message>
        <source>The runs of the series: valid runs with equal m, r, R and h</source>
        <translation>系列中的实验：m、r、R 和 h 都相同的有效实验</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Number of runs in the series</source>
        <translation>系列中的实验次数</translation>
    </message>
    <message>
        <source>Height of the fall, ± u(h), half a centimetre: one marker for every repeat</source>
        <translation>下落高度，± u(h)，半厘米：每次重复使用同一标记</translation>
    </message>
    <message>
        <source>mean t (s)</source>
        <translation>平均 t (s)</translation>
    </message>
    <message>
        <source>Mean of the runs&apos; times, from the time source chosen above; ± u(t) = √((s² + u²) / n + u0²), the runs&apos; spread s and what differs from run to run in their own u(t) (your reaction) reduced by the n repeats, and what does not (the light gate&apos;s step, u0)</source>
        <translation>各次实验时间的平均值，取自上方所选的时间来源；± u(t) = √((s² + u²) / n + u0²)：实验的离散 s 以及各次实验自身 u(t) 中每次不同的部分（您的反应）随 n 次重复而减小，不变的部分（光电门步长 u0）则不减</translation>
    </message>
    <message>
        <source>std. dev. t (s)</source>
        <translation>标准差 t (s)</translation>
    </message>
    <message>
        <source>Sample standard deviation of the runs&apos; times (n − 1); from 2 runs</source>
        <translation>各次实验时间的样本标准差 (n − 1)；至少 2 次实验</translation>
    </message>
</context>
<context>
    <name>CUncertaintyText</name>
    <message>
        <source>agrees (%1)</source>
        <extracomment>A measured I against theory, %1 the deviation in standard uncertainties u, as &quot;+1.3 u&quot;.</extracomment>
        <translation>相符 (%1)</translation>
    </message>
    <message>
        <source>differs (%1)</source>
        <translation>不符 (%1)</translation>
    </message>
    <message>
        <source>%1 lies within %2 u (fit %3)</source>
        <extracomment>%1 what theory expects, as &quot;I0 = 0.05 kg·m²&quot;; %2 how many standard uncertainties u; %3 the fit&apos;s deviation from it, as &quot;+1.3 u&quot;.</extracomment>
        <translation>%1 在 %2 u 以内（拟合 %3）</translation>
    </message>
    <message>
        <source>%1 lies beyond %2 u (fit %3)</source>
        <translation>%1 超出 %2 u（拟合 %3）</translation>
    </message>
    <message>
        <source>until %1 runs have both times, u(t) of a stopwatch time is %2, the typical spread of a stop by eye.</source>
        <extracomment>%1 how many runs it takes, %2 a time in seconds, as &quot;0.07 s&quot;.</extracomment>
        <translation>在 %1 次实验同时具有两种时间之前，秒表时间的 u(t) 取 %2，即肉眼停表的典型离散。</translation>
    </message>
    <message>
        <source>Your stopwatch against the light gate: no valid run has both times yet; %1</source>
        <extracomment>%1 the sentence that begins &quot;until 3 runs have both times&quot;.</extracomment>
        <translation>您的秒表与光电门对比：尚无有效实验同时具有两种时间；%1</translation>
    </message>
    <message>
        <source>Your stopwatch against the light gate: early by %1 s on average over 1 run</source>
        <extracomment>%1 the mean delay in seconds, ± its uncertainty.</extracomment>
        <translation>您的秒表与光电门对比：1 次实验中平均提前 %1 s</translation>
    </message>
    <message numerus="yes">
        <source>Your stopwatch against the light gate: early by %1 s on average over %n runs</source>
        <translation>
            <numerusform>您的秒表与光电门对比：%n 次实验中平均提前 %1 s</numerusform>
        </translation>
    </message>
    <message>
        <source>Your stopwatch against the light gate: late by %1 s on average over 1 run</source>
        <extracomment>%1 the mean delay in seconds, ± its uncertainty.</extracomment>
        <translation>您的秒表与光电门对比：1 次实验中平均滞后 %1 s</translation>
    </message>
    <message numerus="yes">
        <source>Your stopwatch against the light gate: late by %1 s on average over %n runs</source>
        <translation>
            <numerusform>您的秒表与光电门对比：%n 次实验中平均滞后 %1 s</numerusform>
        </translation>
    </message>
    <message>
        <source>, standard deviation %1</source>
        <extracomment>Continues the sentence &quot;Your stopwatch against the light gate: late by ... s&quot;.</extracomment>
        <translation>，标准差 %1</translation>
    </message>
    <message>
        <source>; so u(t) of a stopwatch time is %1.</source>
        <extracomment>Ends the sentence &quot;Your stopwatch against the light gate: late by ... s&quot;.</extracomment>
        <translation>；故秒表时间的 u(t) 为 %1。</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>No help is installed for %1.</source>
        <extracomment>%1 the program&apos;s name.</extracomment>
        <translation>没有为 %1 安装帮助。</translation>
    </message>
</context>
<context>
    <name>CWnd</name>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>RowReason</name>
    <message>
        <source>no cargo</source>
        <extracomment>Why a run does not count: no cargo hung on the thread at STOP.</extracomment>
        <translation>无重物</translation>
    </message>
    <message>
        <source>cargo changed during the run</source>
        <translation>实验中更换了重物</translation>
    </message>
    <message>
        <source>restarted during the run</source>
        <extracomment>&quot;New experiment&quot; was pressed during the run.</extracomment>
        <translation>实验中重新开始</translation>
    </message>
    <message>
        <source>continued run</source>
        <extracomment>The run started without a reset, where an earlier run had left the cargo.</extracomment>
        <translation>续接的实验</translation>
    </message>
    <message>
        <source>not reached</source>
        <extracomment>STOP came before the cargo reached the height marker.</extracomment>
        <translation>未到达</translation>
    </message>
</context>
</TS>
