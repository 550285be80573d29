<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutFrm</name>
    <message>
        <source>+ Beta Manager :</source>
        <translation>+ Beta-Leitung:</translation>
    </message>
    <message>
        <source>The Parlourbay Quality Team</source>
        <translation>Das Parlourbay-Qualitätsteam</translation>
    </message>
    <message>
        <source>+ Beta Testers :</source>
        <translation>+ Beta-Tester:</translation>
    </message>
    <message>
        <source>The Parlourbay Forum Members</source>
        <translation>Die Mitglieder des Parlourbay-Forums</translation>
    </message>
    <message>
        <source>The Forum Moderators</source>
        <translation>Die Forum-Moderatoren</translation>
    </message>
    <message>
        <source>The Web-site Team</source>
        <translation>Das Website-Team</translation>
    </message>
    <message>
        <source>The Art Team (emoticon checks)</source>
        <translation>Das Grafikteam (Emoticon-Prüfung)</translation>
    </message>
    <message>
        <source>The Messenger Chat Regulars</source>
        <translation>Die Stammgäste des Messenger-Chats</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Mosaigram Generator Program Version %1</source>
        <translation>Mosaigramm-Generator, Version %1</translation>
    </message>
    <message>
        <source>Created for the Parlourbay web-site.</source>
        <translation>Erstellt für die Parlourbay-Website.</translation>
    </message>
    <message>
        <source>Authors : Design Team &amp;&amp; Code Team</source>
        <translation>Autoren: Design-Team &amp;&amp; Code-Team</translation>
    </message>
    <message>
        <source>Program designed and created by : Parlourbay</source>
        <translation>Entwurf und Umsetzung: Parlourbay</translation>
    </message>
    <message>
        <source>Presets designed by : The Art Team</source>
        <translation>Vorlagen gestaltet vom Grafikteam</translation>
    </message>
    <message>
        <source>Letter patterns designed by : The Font Team</source>
        <translation>Buchstabenmuster vom Schriftteam</translation>
    </message>
    <message>
        <source>Special thanks to these people for their help:</source>
        <translation>Besonderer Dank für ihre Hilfe geht an:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Check for Update...</source>
        <translation>Updates suchen...</translation>
    </message>
    <message>
        <source>Online Version...</source>
        <translation>Online-Version...</translation>
    </message>
    <message>
        <source>Mosaigram Online Generator</source>
        <translation>Mosaigramm-Generator online</translation>
    </message>
    <message>
        <source>FAQs...</source>
        <translation>FAQ...</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Forums</source>
        <translation>Foren</translation>
    </message>
    <message>
        <source>Parlourbay Forums</source>
        <translation>Parlourbay-Foren</translation>
    </message>
    <message>
        <source>Visit Web-site...</source>
        <translation>Zur Website...</translation>
    </message>
    <message>
        <source>Parlourbay Web-site</source>
        <translation>Parlourbay-Website</translation>
    </message>
    <message>
        <source>Internet Explorer was not found in its default location on your computer system.<byte value="xd"/>
The web-site url is:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Internet Explorer wurde am üblichen Ort auf Ihrem Computer nicht gefunden.<byte value="xd"/>
Die Adresse der Website lautet:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Mosaigram Generator</source>
        <translation>Mosaigramm-Generator</translation>
    </message>
</context>
<context>
    <name>Advice</name>
    <message>
        <source>This message will fit into the MSN Messenger Instant Message Window Message Text-box with no problems.</source>
        <translation>Diese Nachricht passt problemlos in das Textfeld des Sofortnachrichtenfensters von MSN Messenger.</translation>
    </message>
    <message>
        <source>Depending on the size of your Instant Message Window or your contacts Instant Message Window, MSN Messenger may wrap this Mosaigram.  This will cause it to display incorrectly, please make sure that your message is not too long on each line or this may happen, telling your contact to maximize his/her Instant Message Window will prevent this in most cases, but still try to keep the length of one line down to 6 or 7 letters at the most.</source>
        <translation>Je nach Größe Ihres Sofortnachrichtenfensters oder des Fensters Ihres Kontakts kann MSN Messenger dieses Mosaigramm umbrechen. Dann wird es falsch angezeigt. Achten Sie darauf, dass die einzelnen Zeilen Ihrer Nachricht nicht zu lang sind. Wenn Ihr Kontakt sein Sofortnachrichtenfenster maximiert, lässt sich das meist verhindern; halten Sie trotzdem jede Zeile auf höchstens 6 oder 7 Buchstaben.</translation>
    </message>
    <message>
        <source>All of this Mosaigram will not fit into the message box of the MSN Messenger Instant Message Window Message Text-box.  If you use a program to boost your maximum message length to 1100 then this message will fit, otherwise you will need to reduce the size of the message to make the length of the results be below or equal to 400, or send it in seperate parts (Several individual Mosaigrams).</source>
        <translation>Dieses Mosaigramm passt nicht vollständig in das Textfeld des Sofortnachrichtenfensters von MSN Messenger. Wenn Sie mit einem Programm die maximale Nachrichtenlänge auf 1100 erhöhen, passt diese Nachricht; andernfalls müssen Sie die Nachricht so verkleinern, dass das Ergebnis höchstens 400 Zeichen lang ist, oder sie in mehreren Teilen (mehreren einzelnen Mosaigrammen) senden.</translation>
    </message>
    <message>
        <source>All of this Mosaigram will not fit into the message box of the MSN Messenger Instant Message Window Message Text-box.  It is also too large to fit EVEN if you have boosted your maximum message length to 1100, you will need to reduce the length of your message to make the length of the results be below or equal to 1100 (if you are using a message booster), reduce the length of your message to make the length of the results be below or equal to 400, or send it in seperate parts (Several individual Mosaigrams).</source>
        <translation>Dieses Mosaigramm passt nicht vollständig in das Textfeld des Sofortnachrichtenfensters von MSN Messenger. Es ist sogar zu groß, wenn Sie die maximale Nachrichtenlänge auf 1100 erhöht haben. Kürzen Sie Ihre Nachricht, bis das Ergebnis höchstens 1100 Zeichen (mit einem Programm zur Verlängerung der Nachrichten) oder höchstens 400 Zeichen lang ist, oder senden Sie sie in mehreren Teilen (mehreren einzelnen Mosaigrammen).</translation>
    </message>
</context>
<context>
    <name>ChatTarget</name>
    <message>
        <source>Classic messenger</source>
        <translation>Klassischer Messenger</translation>
    </message>
    <message>
        <source>Classic messenger with booster</source>
        <translation>Klass. Messenger mit Booster</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigener</translation>
    </message>
    <message>
        <source>%1 shows shortcodes such as :smiley: as text, not as emoji: choose the emoji style for it.</source>
        <translation>%1 zeigt Kurzcodes wie :smiley: als Text, nicht als Emoji: Wählen Sie dafür den Emoji-Stil.</translation>
    </message>
</context>
<context>
    <name>Emoticon</name>
    <message>
        <source>Open-mouthed smiley</source>
        <translation>Lachender Smiley</translation>
    </message>
    <message>
        <source>Confused smiley</source>
        <translation>Verwirrter Smiley</translation>
    </message>
    <message>
        <source>Hot smiley</source>
        <translation>Cooler Smiley</translation>
    </message>
    <message>
        <source>Surprised smiley</source>
        <translation>Überraschter Smiley</translation>
    </message>
    <message>
        <source>Sad smiley</source>
        <translation>Trauriger Smiley</translation>
    </message>
    <message>
        <source>Angry smiley</source>
        <translation>Wütender Smiley</translation>
    </message>
    <message>
        <source>Embarrassed smiley</source>
        <translation>Verlegener Smiley</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Smiley</translation>
    </message>
    <message>
        <source>Smiley with tongue out</source>
        <translation>Smiley mit Zunge</translation>
    </message>
    <message>
        <source>Disappointed smiley</source>
        <translation>Enttäuschter Smiley</translation>
    </message>
    <message>
        <source>Winking smiley</source>
        <translation>Zwinkernder Smiley</translation>
    </message>
    <message>
        <source>Devil</source>
        <translation>Teufel</translation>
    </message>
    <message>
        <source>Angel</source>
        <translation>Engel</translation>
    </message>
    <message>
        <source>Crying face</source>
        <translation>Weinendes Gesicht</translation>
    </message>
    <message>
        <source>Red heart</source>
        <translation>Rotes Herz</translation>
    </message>
    <message>
        <source>Light bulb</source>
        <translation>Glühbirne</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Thumbs down</source>
        <translation>Daumen runter</translation>
    </message>
    <message>
        <source>Thumbs up</source>
        <translation>Daumen hoch</translation>
    </message>
</context>
<context>
    <name>Functions</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>An unknown error occured during translation.</source>
        <translation>Beim Umwandeln ist ein unbekannter Fehler aufgetreten.</translation>
    </message>
</context>
<context>
    <name>Lettering</name>
    <message>
        <source>The font file &quot;%1&quot; cannot be read as a font.</source>
        <translation>Die Schriftdatei „%1“ lässt sich nicht als Schrift lesen.</translation>
    </message>
    <message>
        <source>The height in cells must be a whole number from %1 to %2.</source>
        <translation>Die Höhe in Zellen muss eine ganze Zahl von %1 bis %2 sein.</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; is not installed.</source>
        <translation>Die Schrift „%1“ ist nicht installiert.</translation>
    </message>
    <message>
        <source>The lettered text would be %1 x %2 cells; at most %3 x %3 cells can be drawn. Choose a smaller height in cells or a shorter text.</source>
        <translation>Der Schriftzug wäre %1 × %2 Zellen groß; höchstens %3 × %3 Zellen lassen sich zeichnen. Wählen Sie eine kleinere Höhe oder einen kürzeren Text.</translation>
    </message>
</context>
<context>
    <name>LetteringPage</name>
    <message>
        <source>Font Not Available</source>
        <translation>Schrift nicht verfügbar</translation>
    </message>
    <message>
        <source>Choose another font on the Lettering page of the Options.</source>
        <translation>Wählen Sie auf der Seite „Schrift“ der Einstellungen eine andere Schrift.</translation>
    </message>
    <message>
        <source>Block letters (A to Z)</source>
        <translation>Blockbuchstaben (A bis Z)</translation>
    </message>
    <message>
        <source>Letters from a font:</source>
        <translation>Buchstaben einer Schrift:</translation>
    </message>
    <message>
        <source>Font File...</source>
        <translation>Schriftdatei...</translation>
    </message>
    <message>
        <source>Height in cells:</source>
        <translation>Höhe (Zellen):</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Font File</source>
        <translation>Schriftdatei</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc);;All files (*)</source>
        <translation>Schriften (*.ttf *.otf *.ttc);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>{none}</source>
        <translation>{keine}</translation>
    </message>
    <message>
        <source>Mosaigram Generator v%1</source>
        <translation>Mosaigramm-Generator v%1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Share...</source>
        <translation>&amp;Teilen...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Text to Translate</source>
        <translation>Umzuwandelnder Text</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>Vorlage...</translation>
    </message>
    <message>
        <source>Generate Mosaigram</source>
        <translation>Mosaigramm erzeugen</translation>
    </message>
    <message>
        <source>Emoticons</source>
        <translation>Emoticons</translation>
    </message>
    <message>
        <source>Foreground Emoticon:</source>
        <translation>Vordergrund:</translation>
    </message>
    <message>
        <source>Background Emoticon:</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Text length:</source>
        <translation>Textlänge:</translation>
    </message>
    <message>
        <source>Results length:</source>
        <translation>Ergebnislänge:</translation>
    </message>
    <message>
        <source>Total Emoticons used:</source>
        <translation>Emoticons gesamt:</translation>
    </message>
    <message>
        <source>Background Emoticons used:</source>
        <translation>Hintergrund-Emoticons:</translation>
    </message>
    <message>
        <source>Foreground Emoticons used:</source>
        <translation>Vordergrund-Emoticons:</translation>
    </message>
    <message>
        <source>Un-recognised characters:</source>
        <translation>Unbekannte Zeichen:</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Hinweise:</translation>
    </message>
    <message>
        <source>Text to translate is not present</source>
        <translation>Kein Text eingegeben</translation>
    </message>
</context>
<context>
    <name>MessageSplit</name>
    <message>
        <source>A limit of %1 characters is too small for a message: it must be at least %2.</source>
        <translation>Ein Limit von %1 Zeichen ist zu klein für eine Nachricht: Es muss mindestens %2 sein.</translation>
    </message>
    <message>
        <source>A row of text line %1 is %2 characters long, over the limit of %3 characters for one message: no split can make it fit.</source>
        <translation>Eine Zeile der Textzeile %1 ist %2 Zeichen lang, über dem Limit von %3 Zeichen für eine Nachricht: Keine Aufteilung kann sie unterbringen.</translation>
    </message>
</context>
<context>
    <name>OptionsFrm</name>
    <message>
        <source>Select Colour...</source>
        <translation>Farbe wählen...</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot; in %3; its default is shown instead.</source>
        <translation>%1 enthält „%2“ in %3; stattdessen wird der Standardwert angezeigt.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Basic options.</source>
        <translation>Grundeinstellungen.</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Preset Mosaigram options</source>
        <translation>Einstellungen für Vorlagen</translation>
    </message>
    <message>
        <source>Text Options</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Mosaigram text options.</source>
        <translation>Texteinstellungen des Mosaigramms.</translation>
    </message>
    <message>
        <source>Preview Options</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Options related to the preview window.</source>
        <translation>Einstellungen für das Vorschaufenster.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default foreground Emoticon:</source>
        <translation>Standard-Vordergrund:</translation>
    </message>
    <message>
        <source>Default background Emoticon:</source>
        <translation>Standard-Hintergrund:</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>No preset options are available yet.</source>
        <translation>Für Vorlagen gibt es noch keine Einstellungen.</translation>
    </message>
    <message>
        <source>Create a margin at the left and right sides of the Mosaigram.</source>
        <translation>Links und rechts einen Rand um das Mosaigramm lassen.</translation>
    </message>
    <message>
        <source>Create a margin at the top and bottom sides of the Mosaigram.</source>
        <translation>Oben und unten einen Rand um das Mosaigramm lassen.</translation>
    </message>
    <message>
        <source>Create a small space inbetween each line of the Mosaigram.</source>
        <translation>Einen kleinen Abstand zwischen den Zeilen lassen.</translation>
    </message>
    <message>
        <source>Draw digits and punctuation too.</source>
        <translation>Auch Ziffern und Satzzeichen zeichnen.</translation>
    </message>
    <message>
        <source>Background Colour:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>An error was encountered while saving the settings.
%1: %2</source>
        <translation>Beim Speichern der Einstellungen ist ein Fehler aufgetreten.
%1: %2</translation>
    </message>
    <message>
        <source>An error was encountered while loading the settings.
</source>
        <translation>Beim Laden der Einstellungen ist ein Fehler aufgetreten.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Lettering</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Block letters or letters from a font.</source>
        <translation>Blockbuchstaben oder Buchstaben einer Schrift.</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>There is no Mosaigram to draw.</source>
        <translation>Es gibt kein Mosaigramm zum Zeichnen.</translation>
    </message>
    <message>
        <source>The picture would be %1 x %2 pixels (%3 megapixels); the largest picture drawn is %4 megapixels. Choose a smaller scale.</source>
        <translation>Das Bild wäre %1 × %2 Pixel groß (%3 Megapixel); das größte Bild hat %4 Megapixel. Wählen Sie eine kleinere Skalierung.</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1 x %2 pixels.</source>
        <translation>Für ein Bild von %1 × %2 Pixeln reicht der Speicher nicht.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>Preset</name>
    <message>
        <source>Big love heart</source>
        <translation>Großes Herz</translation>
    </message>
    <message>
        <source>LOL (Surprised)</source>
        <translation>LOL (überrascht)</translation>
    </message>
    <message>
        <source>LOL (Funny)</source>
        <translation>LOL (lustig)</translation>
    </message>
</context>
<context>
    <name>PresetFrm</name>
    <message>
        <source>Presets</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Preset Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PrevFrm</name>
    <message>
        <source>Mosaigram Preview</source>
        <translation>Mosaigramm-Vorschau</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PreviewCell</name>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
</context>
<context>
    <name>ShareMessageList</name>
    <message>
        <source>No picture yet: type a text and press Generate Mosaigram, or load a preset, in the main window.</source>
        <translation>Noch kein Bild: Geben Sie im Hauptfenster einen Text ein und klicken Sie auf „Mosaigramm erzeugen“ oder laden Sie eine Vorlage.</translation>
    </message>
    <message>
        <source>Nothing to share: none of the text&apos;s characters can be drawn (digits and signs need extended characters, in Options).</source>
        <translation>Nichts zu teilen: Keines der Zeichen des Textes kann gezeichnet werden (Ziffern und Zeichen brauchen erweiterte Zeichen, in den Einstellungen).</translation>
    </message>
    <message>
        <source>Give both custom texts, following the rules shown beside them.</source>
        <translation>Geben Sie beide eigenen Texte an und beachten Sie die Regeln daneben.</translation>
    </message>
    <message>
        <source>Message %1: %2 characters</source>
        <translation>Nachricht %1: %2 Zeichen</translation>
    </message>
    <message>
        <source> (copied)</source>
        <translation> (kopiert)</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>&amp;Alle kopieren</translation>
    </message>
    <message>
        <source>The whole picture: %1 characters</source>
        <translation>Das ganze Bild: %1 Zeichen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Message %1</source>
        <translation>Nachricht %1</translation>
    </message>
</context>
<context>
    <name>SharePictureExport</name>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>&amp;Maßstab:</translation>
    </message>
    <message>
        <source>&amp;Transparent background</source>
        <translation>&amp;Transparenter Hintergrund</translation>
    </message>
    <message>
        <source>Save &amp;Picture...</source>
        <translation>&amp;Bild speichern...</translation>
    </message>
    <message>
        <source>C&amp;opy Picture</source>
        <translation>Bild k&amp;opieren</translation>
    </message>
    <message>
        <source>No picture yet</source>
        <translation>Noch kein Bild</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 Pixel</translation>
    </message>
    <message>
        <source> (copied)</source>
        <translation> (kopiert)</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Bild kopieren</translation>
    </message>
</context>
<context>
    <name>ShareStyle</name>
    <message>
        <source>The text is empty.</source>
        <translation>Der Text ist leer.</translation>
    </message>
    <message>
        <source>The text is longer than %1 characters.</source>
        <translation>Der Text ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <source>The text holds a line break or another control character.</source>
        <translation>Der Text enthält einen Zeilenumbruch oder ein anderes Steuerzeichen.</translation>
    </message>
    <message>
        <source>The text holds a right-to-left or left-to-right mark or another direction control, which would mirror the picture in chats.</source>
        <translation>Der Text enthält eine Richtungsmarke oder ein anderes Richtungszeichen, das das Bild in Chats spiegeln würde.</translation>
    </message>
    <message>
        <source>The text holds a right-to-left letter (such as Hebrew or Arabic): chats would lay the rows out right to left, mirroring the picture.</source>
        <translation>Der Text enthält einen Buchstaben, der von rechts nach links läuft (etwa Hebräisch oder Arabisch): Chats würden die Zeilen spiegeln.</translation>
    </message>
    <message>
        <source>The text is only white space.</source>
        <translation>Der Text besteht nur aus Leerraum.</translation>
    </message>
    <message>
        <source>The text shows nothing: it holds only invisible characters (zero-width, soft hyphens, combining marks or format characters).</source>
        <translation>Der Text zeigt nichts: Er enthält nur unsichtbare Zeichen (Nullbreite, weiche Trennstriche, kombinierende Zeichen oder Formatzeichen).</translation>
    </message>
</context>
<context>
    <name>ShareWindow</name>
    <message>
        <source>Emoticon codes, as in Results</source>
        <translation>Codes wie im Ergebnis</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>Shortcodes such as :smiley:</source>
        <translation>Kurzcodes wie :smiley:</translation>
    </message>
    <message>
        <source>Custom texts</source>
        <translation>Eigene Texte</translation>
    </message>
    <message>
        <source>Share Mosaigram</source>
        <translation>Mosaigramm teilen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Cells as:</source>
        <translation>Zellen als:</translation>
    </message>
    <message>
        <source>%1 text problem</source>
        <translation>Problem mit Text „%1“</translation>
    </message>
    <message>
        <source>&amp;Foreground:</source>
        <translation>&amp;Vordergrund:</translation>
    </message>
    <message>
        <source>&amp;Background:</source>
        <translation>&amp;Hintergrund:</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Send to:</source>
        <translation>Senden an:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigener</translation>
    </message>
    <message>
        <source>&amp;Limit:</source>
        <translation>&amp;Limit:</translation>
    </message>
    <message>
        <source> characters</source>
        <translation> Zeichen</translation>
    </message>
    <message>
        <source>Style note</source>
        <translation>Hinweis zum Stil</translation>
    </message>
    <message>
        <source>Colour emoji need the package fonts-noto-color-emoji.</source>
        <translation>Farbige Emoji brauchen das Paket fonts-noto-color-emoji.</translation>
    </message>
</context>
<context>
    <name>SharedPicture</name>
    <message>
        <source>Fits in one message</source>
        <translation>Passt in eine Nachricht</translation>
    </message>
    <message>
        <source>%1 messages</source>
        <translation>%1 Nachrichten</translation>
    </message>
</context>
<context>
    <name>TextRefusal</name>
    <message>
        <source>Please enter something to translate, with a maximum of 50 characters.</source>
        <translation>Bitte geben Sie einen Text mit höchstens 50 Zeichen ein.</translation>
    </message>
    <message>
        <source>The text you entered is too long, please shorten it.</source>
        <translation>Der eingegebene Text ist zu lang. Bitte kürzen Sie ihn.</translation>
    </message>
</context>
</TS>
