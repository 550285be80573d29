<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutFrm</name>
    <message>
        <source>+ Beta Manager :</source>
        <translation>+ Руководитель бета-теста:</translation>
    </message>
    <message>
        <source>The Parlourbay Quality Team</source>
        <translation>Команда качества Parlourbay</translation>
    </message>
    <message>
        <source>+ Beta Testers :</source>
        <translation>+ Бета-тестеры:</translation>
    </message>
    <message>
        <source>The Parlourbay Forum Members</source>
        <translation>Участники форума Parlourbay</translation>
    </message>
    <message>
        <source>The Forum Moderators</source>
        <translation>Модераторы форума</translation>
    </message>
    <message>
        <source>The Web-site Team</source>
        <translation>Команда сайта</translation>
    </message>
    <message>
        <source>The Art Team (emoticon checks)</source>
        <translation>Художники (проверка смайликов)</translation>
    </message>
    <message>
        <source>The Messenger Chat Regulars</source>
        <translation>Завсегдатаи чата Messenger</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Mosaigram Generator Program Version %1</source>
        <translation>Генератор мозаиграмм, версия %1</translation>
    </message>
    <message>
        <source>Created for the Parlourbay web-site.</source>
        <translation>Создано для сайта Parlourbay.</translation>
    </message>
    <message>
        <source>Authors : Design Team &amp;&amp; Code Team</source>
        <translation>Авторы: дизайнеры &amp;&amp; программисты</translation>
    </message>
    <message>
        <source>Program designed and created by : Parlourbay</source>
        <translation>Разработка программы: Parlourbay</translation>
    </message>
    <message>
        <source>Presets designed by : The Art Team</source>
        <translation>Шаблоны нарисовали художники</translation>
    </message>
    <message>
        <source>Letter patterns designed by : The Font Team</source>
        <translation>Буквы нарисовала команда шрифтов</translation>
    </message>
    <message>
        <source>Special thanks to these people for their help:</source>
        <translation>Особая благодарность за помощь:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Check for Update...</source>
        <translation>Обновления...</translation>
    </message>
    <message>
        <source>Online Version...</source>
        <translation>Онлайн...</translation>
    </message>
    <message>
        <source>Mosaigram Online Generator</source>
        <translation>Онлайн-генератор мозаиграмм</translation>
    </message>
    <message>
        <source>FAQs...</source>
        <translation>Вопросы...</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Частые вопросы</translation>
    </message>
    <message>
        <source>Forums</source>
        <translation>Форумы</translation>
    </message>
    <message>
        <source>Parlourbay Forums</source>
        <translation>Форумы Parlourbay</translation>
    </message>
    <message>
        <source>Visit Web-site...</source>
        <translation>Сайт...</translation>
    </message>
    <message>
        <source>Parlourbay Web-site</source>
        <translation>Сайт Parlourbay</translation>
    </message>
    <message>
        <source>Internet Explorer was not found in its default location on your computer system.<byte value="xd"/>
The web-site url is:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Internet Explorer не найден в обычном месте на вашем компьютере.<byte value="xd"/>
Адрес сайта:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Mosaigram Generator</source>
        <translation>Генератор мозаиграмм</translation>
    </message>
</context>
<context>
    <name>Advice</name>
    <message>
        <source>This message will fit into the MSN Messenger Instant Message Window Message Text-box with no problems.</source>
        <translation>Это сообщение без проблем поместится в поле ввода окна мгновенных сообщений MSN Messenger.</translation>
    </message>
    <message>
        <source>Depending on the size of your Instant Message Window or your contacts Instant Message Window, MSN Messenger may wrap this Mosaigram.  This will cause it to display incorrectly, please make sure that your message is not too long on each line or this may happen, telling your contact to maximize his/her Instant Message Window will prevent this in most cases, but still try to keep the length of one line down to 6 or 7 letters at the most.</source>
        <translation>В зависимости от размера вашего окна мгновенных сообщений или окна вашего собеседника MSN Messenger может перенести строки этой мозаиграммы, и она отобразится неправильно. Следите, чтобы строки сообщения не были слишком длинными. Обычно помогает, если собеседник развернёт окно сообщений, но всё же старайтесь, чтобы в строке было не больше 6–7 букв.</translation>
    </message>
    <message>
        <source>All of this Mosaigram will not fit into the message box of the MSN Messenger Instant Message Window Message Text-box.  If you use a program to boost your maximum message length to 1100 then this message will fit, otherwise you will need to reduce the size of the message to make the length of the results be below or equal to 400, or send it in seperate parts (Several individual Mosaigrams).</source>
        <translation>Эта мозаиграмма целиком не поместится в поле ввода окна мгновенных сообщений MSN Messenger. Если вы с помощью программы увеличили максимальную длину сообщения до 1100, она поместится; иначе уменьшите сообщение так, чтобы длина результата была не больше 400, или отправьте его по частям (несколькими отдельными мозаиграммами).</translation>
    </message>
    <message>
        <source>All of this Mosaigram will not fit into the message box of the MSN Messenger Instant Message Window Message Text-box.  It is also too large to fit EVEN if you have boosted your maximum message length to 1100, you will need to reduce the length of your message to make the length of the results be below or equal to 1100 (if you are using a message booster), reduce the length of your message to make the length of the results be below or equal to 400, or send it in seperate parts (Several individual Mosaigrams).</source>
        <translation>Эта мозаиграмма целиком не поместится в поле ввода окна мгновенных сообщений MSN Messenger. Она слишком велика ДАЖЕ при максимальной длине сообщения 1100: сократите сообщение так, чтобы длина результата была не больше 1100 (если вы пользуетесь программой для увеличения длины) или не больше 400, или отправьте его по частям (несколькими отдельными мозаиграммами).</translation>
    </message>
</context>
<context>
    <name>ChatTarget</name>
    <message>
        <source>Classic messenger</source>
        <translation>Классический мессенджер</translation>
    </message>
    <message>
        <source>Classic messenger with booster</source>
        <translation>Классич. мессенджер с бустером</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>%1 shows shortcodes such as :smiley: as text, not as emoji: choose the emoji style for it.</source>
        <translation>%1 показывает короткие коды вроде :smiley: текстом, а не эмодзи: выберите стиль «Эмодзи».</translation>
    </message>
</context>
<context>
    <name>Emoticon</name>
    <message>
        <source>Open-mouthed smiley</source>
        <translation>Широкая улыбка</translation>
    </message>
    <message>
        <source>Confused smiley</source>
        <translation>Замешательство</translation>
    </message>
    <message>
        <source>Hot smiley</source>
        <translation>В тёмных очках</translation>
    </message>
    <message>
        <source>Surprised smiley</source>
        <translation>Удивление</translation>
    </message>
    <message>
        <source>Sad smiley</source>
        <translation>Грусть</translation>
    </message>
    <message>
        <source>Angry smiley</source>
        <translation>Злость</translation>
    </message>
    <message>
        <source>Embarrassed smiley</source>
        <translation>Смущение</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Улыбка</translation>
    </message>
    <message>
        <source>Smiley with tongue out</source>
        <translation>Показывает язык</translation>
    </message>
    <message>
        <source>Disappointed smiley</source>
        <translation>Разочарование</translation>
    </message>
    <message>
        <source>Winking smiley</source>
        <translation>Подмигивание</translation>
    </message>
    <message>
        <source>Devil</source>
        <translation>Чёртик</translation>
    </message>
    <message>
        <source>Angel</source>
        <translation>Ангел</translation>
    </message>
    <message>
        <source>Crying face</source>
        <translation>Плач</translation>
    </message>
    <message>
        <source>Red heart</source>
        <translation>Красное сердце</translation>
    </message>
    <message>
        <source>Light bulb</source>
        <translation>Лампочка</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Звезда</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Солнце</translation>
    </message>
    <message>
        <source>Thumbs down</source>
        <translation>Палец вниз</translation>
    </message>
    <message>
        <source>Thumbs up</source>
        <translation>Палец вверх</translation>
    </message>
</context>
<context>
    <name>Functions</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>An unknown error occured during translation.</source>
        <translation>При преобразовании произошла неизвестная ошибка.</translation>
    </message>
</context>
<context>
    <name>Lettering</name>
    <message>
        <source>The font file &quot;%1&quot; cannot be read as a font.</source>
        <translation>Файл «%1» не удаётся прочитать как шрифт.</translation>
    </message>
    <message>
        <source>The height in cells must be a whole number from %1 to %2.</source>
        <translation>Высота в клетках должна быть целым числом от %1 до %2.</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; is not installed.</source>
        <translation>Шрифт «%1» не установлен.</translation>
    </message>
    <message>
        <source>The lettered text would be %1 x %2 cells; at most %3 x %3 cells can be drawn. Choose a smaller height in cells or a shorter text.</source>
        <translation>Надпись заняла бы %1 × %2 клеток; можно нарисовать не больше %3 × %3 клеток. Выберите меньшую высоту или более короткий текст.</translation>
    </message>
</context>
<context>
    <name>LetteringPage</name>
    <message>
        <source>Font Not Available</source>
        <translation>Шрифт недоступен</translation>
    </message>
    <message>
        <source>Choose another font on the Lettering page of the Options.</source>
        <translation>Выберите другой шрифт на странице «Буквы» в параметрах.</translation>
    </message>
    <message>
        <source>Block letters (A to Z)</source>
        <translation>Блочные буквы (A–Z)</translation>
    </message>
    <message>
        <source>Letters from a font:</source>
        <translation>Буквы из шрифта:</translation>
    </message>
    <message>
        <source>Font File...</source>
        <translation>Файл...</translation>
    </message>
    <message>
        <source>Height in cells:</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Образец</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Font File</source>
        <translation>Файл шрифта</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc);;All files (*)</source>
        <translation>Шрифты (*.ttf *.otf *.ttc);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>{none}</source>
        <translation>{нет}</translation>
    </message>
    <message>
        <source>Mosaigram Generator v%1</source>
        <translation>Генератор мозаиграмм v%1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Share...</source>
        <translation>&amp;Поделиться...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Просмотр</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>П&amp;араметры</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Text to Translate</source>
        <translation>Исходный текст</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>Шаблон...</translation>
    </message>
    <message>
        <source>Generate Mosaigram</source>
        <translation>Создать мозаиграмму</translation>
    </message>
    <message>
        <source>Emoticons</source>
        <translation>Смайлики</translation>
    </message>
    <message>
        <source>Foreground Emoticon:</source>
        <translation>Рисунок:</translation>
    </message>
    <message>
        <source>Background Emoticon:</source>
        <translation>Фон:</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Text length:</source>
        <translation>Символов:</translation>
    </message>
    <message>
        <source>Results length:</source>
        <translation>Длина итога:</translation>
    </message>
    <message>
        <source>Total Emoticons used:</source>
        <translation>Всего смайликов:</translation>
    </message>
    <message>
        <source>Background Emoticons used:</source>
        <translation>Смайликов фона:</translation>
    </message>
    <message>
        <source>Foreground Emoticons used:</source>
        <translation>Смайликов рисунка:</translation>
    </message>
    <message>
        <source>Un-recognised characters:</source>
        <translation>Нераспознанные:</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Сведения:</translation>
    </message>
    <message>
        <source>Text to translate is not present</source>
        <translation>Текст не введён</translation>
    </message>
</context>
<context>
    <name>MessageSplit</name>
    <message>
        <source>A limit of %1 characters is too small for a message: it must be at least %2.</source>
        <translation>Лимит в %1 символов слишком мал для сообщения: нужно не меньше %2.</translation>
    </message>
    <message>
        <source>A row of text line %1 is %2 characters long, over the limit of %3 characters for one message: no split can make it fit.</source>
        <translation>Ряд строки текста %1 длиной %2 символов превышает лимит в %3 символов на сообщение: никакое деление не поможет.</translation>
    </message>
</context>
<context>
    <name>OptionsFrm</name>
    <message>
        <source>Select Colour...</source>
        <translation>Выбрать цвет...</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot; in %3; its default is shown instead.</source>
        <translation>%1 содержит «%2» в %3; вместо него показано значение по умолчанию.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Basic options.</source>
        <translation>Основные параметры.</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>Preset Mosaigram options</source>
        <translation>Параметры шаблонов</translation>
    </message>
    <message>
        <source>Text Options</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Mosaigram text options.</source>
        <translation>Параметры текста мозаиграммы.</translation>
    </message>
    <message>
        <source>Preview Options</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Options related to the preview window.</source>
        <translation>Параметры окна просмотра.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Default foreground Emoticon:</source>
        <translation>Рисунок по умолч.:</translation>
    </message>
    <message>
        <source>Default background Emoticon:</source>
        <translation>Фон по умолчанию:</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>No preset options are available yet.</source>
        <translation>Параметров для шаблонов пока нет.</translation>
    </message>
    <message>
        <source>Create a margin at the left and right sides of the Mosaigram.</source>
        <translation>Поля слева и справа от мозаиграммы.</translation>
    </message>
    <message>
        <source>Create a margin at the top and bottom sides of the Mosaigram.</source>
        <translation>Поля сверху и снизу от мозаиграммы.</translation>
    </message>
    <message>
        <source>Create a small space inbetween each line of the Mosaigram.</source>
        <translation>Небольшой промежуток между строками мозаиграммы.</translation>
    </message>
    <message>
        <source>Draw digits and punctuation too.</source>
        <translation>Рисовать также цифры и знаки препинания.</translation>
    </message>
    <message>
        <source>Background Colour:</source>
        <translation>Цвет фона:</translation>
    </message>
    <message>
        <source>An error was encountered while saving the settings.
%1: %2</source>
        <translation>При сохранении параметров произошла ошибка.
%1: %2</translation>
    </message>
    <message>
        <source>An error was encountered while loading the settings.
</source>
        <translation>При загрузке параметров произошла ошибка.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Lettering</source>
        <translation>Буквы</translation>
    </message>
    <message>
        <source>Block letters or letters from a font.</source>
        <translation>Блочные буквы или буквы из шрифта.</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>There is no Mosaigram to draw.</source>
        <translation>Нет мозаиграммы для рисования.</translation>
    </message>
    <message>
        <source>The picture would be %1 x %2 pixels (%3 megapixels); the largest picture drawn is %4 megapixels. Choose a smaller scale.</source>
        <translation>Изображение было бы %1 × %2 пикселей (%3 мегапикселей); наибольшее изображение — %4 мегапикселей. Выберите меньший масштаб.</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1 x %2 pixels.</source>
        <translation>Недостаточно памяти для изображения %1 × %2 пикселей.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Не удаётся записать %1: %2.</translation>
    </message>
</context>
<context>
    <name>Preset</name>
    <message>
        <source>Big love heart</source>
        <translation>Большое сердце</translation>
    </message>
    <message>
        <source>LOL (Surprised)</source>
        <translation>LOL (удивление)</translation>
    </message>
    <message>
        <source>LOL (Funny)</source>
        <translation>LOL (смех)</translation>
    </message>
</context>
<context>
    <name>PresetFrm</name>
    <message>
        <source>Presets</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Preset Description</source>
        <translation>Описание шаблона</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>PrevFrm</name>
    <message>
        <source>Mosaigram Preview</source>
        <translation>Просмотр мозаиграммы</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Строка %1, столбец %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>PreviewCell</name>
    <message>
        <source>Empty</source>
        <translation>Пусто</translation>
    </message>
</context>
<context>
    <name>ShareMessageList</name>
    <message>
        <source>No picture yet: type a text and press Generate Mosaigram, or load a preset, in the main window.</source>
        <translation>Картинки пока нет: введите текст и нажмите «Создать мозаиграмму» или загрузите шаблон в главном окне.</translation>
    </message>
    <message>
        <source>Nothing to share: none of the text&apos;s characters can be drawn (digits and signs need extended characters, in Options).</source>
        <translation>Нечем поделиться: ни один символ текста нельзя нарисовать (для цифр и знаков нужны расширенные символы в параметрах).</translation>
    </message>
    <message>
        <source>Give both custom texts, following the rules shown beside them.</source>
        <translation>Введите оба своих текста по правилам, указанным рядом.</translation>
    </message>
    <message>
        <source>Message %1: %2 characters</source>
        <translation>Сообщение %1: символов: %2</translation>
    </message>
    <message>
        <source> (copied)</source>
        <translation> (скопировано)</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>Копировать &amp;всё</translation>
    </message>
    <message>
        <source>The whole picture: %1 characters</source>
        <translation>Вся картинка: символов: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Message %1</source>
        <translation>Сообщение %1</translation>
    </message>
</context>
<context>
    <name>SharePictureExport</name>
    <message>
        <source>Picture</source>
        <translation>Картинка</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>&amp;Масштаб:</translation>
    </message>
    <message>
        <source>&amp;Transparent background</source>
        <translation>&amp;Прозрачный фон</translation>
    </message>
    <message>
        <source>Save &amp;Picture...</source>
        <translation>Сохранить &amp;картинку...</translation>
    </message>
    <message>
        <source>C&amp;opy Picture</source>
        <translation>К&amp;опировать картинку</translation>
    </message>
    <message>
        <source>No picture yet</source>
        <translation>Картинки пока нет</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 пикс.</translation>
    </message>
    <message>
        <source> (copied)</source>
        <translation> (скопирована)</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Сохранить картинку</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Картинки PNG (*.png)</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Копировать картинку</translation>
    </message>
</context>
<context>
    <name>ShareStyle</name>
    <message>
        <source>The text is empty.</source>
        <translation>Текст пуст.</translation>
    </message>
    <message>
        <source>The text is longer than %1 characters.</source>
        <translation>Текст длиннее %1 символов.</translation>
    </message>
    <message>
        <source>The text holds a line break or another control character.</source>
        <translation>В тексте есть перевод строки или другой управляющий символ.</translation>
    </message>
    <message>
        <source>The text holds a right-to-left or left-to-right mark or another direction control, which would mirror the picture in chats.</source>
        <translation>В тексте есть метка или другой символ направления письма: в чатах картинка отразится зеркально.</translation>
    </message>
    <message>
        <source>The text holds a right-to-left letter (such as Hebrew or Arabic): chats would lay the rows out right to left, mirroring the picture.</source>
        <translation>В тексте есть буква письма справа налево (иврит, арабский): чаты отразят ряды зеркально.</translation>
    </message>
    <message>
        <source>The text is only white space.</source>
        <translation>Текст состоит только из пробелов.</translation>
    </message>
    <message>
        <source>The text shows nothing: it holds only invisible characters (zero-width, soft hyphens, combining marks or format characters).</source>
        <translation>Текст ничего не показывает: в нём только невидимые символы (нулевой ширины, мягкие переносы, комбинируемые знаки или знаки формата).</translation>
    </message>
</context>
<context>
    <name>ShareWindow</name>
    <message>
        <source>Emoticon codes, as in Results</source>
        <translation>Коды, как в результате</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Эмодзи</translation>
    </message>
    <message>
        <source>Shortcodes such as :smiley:</source>
        <translation>Короткие коды вроде :smiley:</translation>
    </message>
    <message>
        <source>Custom texts</source>
        <translation>Свои тексты</translation>
    </message>
    <message>
        <source>Share Mosaigram</source>
        <translation>Поделиться мозаиграммой</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>Cells as:</source>
        <translation>Клетки как:</translation>
    </message>
    <message>
        <source>%1 text problem</source>
        <translation>Проблема текста «%1»</translation>
    </message>
    <message>
        <source>&amp;Foreground:</source>
        <translation>&amp;Передний план:</translation>
    </message>
    <message>
        <source>&amp;Background:</source>
        <translation>&amp;Фон:</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Send to:</source>
        <translation>Куда:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>&amp;Limit:</source>
        <translation>&amp;Лимит:</translation>
    </message>
    <message>
        <source> characters</source>
        <translation> симв.</translation>
    </message>
    <message>
        <source>Style note</source>
        <translation>Примечание о стиле</translation>
    </message>
    <message>
        <source>Colour emoji need the package fonts-noto-color-emoji.</source>
        <translation>Для цветных эмодзи нужен пакет fonts-noto-color-emoji.</translation>
    </message>
</context>
<context>
    <name>SharedPicture</name>
    <message>
        <source>Fits in one message</source>
        <translation>Помещается в одно сообщение</translation>
    </message>
    <message>
        <source>%1 messages</source>
        <translation>Сообщений: %1</translation>
    </message>
</context>
<context>
    <name>TextRefusal</name>
    <message>
        <source>Please enter something to translate, with a maximum of 50 characters.</source>
        <translation>Введите текст для преобразования, не более 50 символов.</translation>
    </message>
    <message>
        <source>The text you entered is too long, please shorten it.</source>
        <translation>Введённый текст слишком длинный, сократите его.</translation>
    </message>
</context>
</TS>
