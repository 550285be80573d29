<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutFrm</name>
    <message>
        <source>+ Beta Manager :</source>
        <translation>+ Responsable de beta:</translation>
    </message>
    <message>
        <source>The Parlourbay Quality Team</source>
        <translation>El equipo de calidad de Parlourbay</translation>
    </message>
    <message>
        <source>+ Beta Testers :</source>
        <translation>+ Probadores beta:</translation>
    </message>
    <message>
        <source>The Parlourbay Forum Members</source>
        <translation>Los miembros del foro de Parlourbay</translation>
    </message>
    <message>
        <source>The Forum Moderators</source>
        <translation>Los moderadores del foro</translation>
    </message>
    <message>
        <source>The Web-site Team</source>
        <translation>El equipo del sitio web</translation>
    </message>
    <message>
        <source>The Art Team (emoticon checks)</source>
        <translation>El equipo de arte (revisión de emoticonos)</translation>
    </message>
    <message>
        <source>The Messenger Chat Regulars</source>
        <translation>Los habituales del chat de Messenger</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Mosaigram Generator Program Version %1</source>
        <translation>Generador de mosaigramas, versión %1</translation>
    </message>
    <message>
        <source>Created for the Parlourbay web-site.</source>
        <translation>Creado para el sitio web de Parlourbay.</translation>
    </message>
    <message>
        <source>Authors : Design Team &amp;&amp; Code Team</source>
        <translation>Autores: equipos de diseño &amp;&amp; código</translation>
    </message>
    <message>
        <source>Program designed and created by : Parlourbay</source>
        <translation>Diseño y creación del programa: Parlourbay</translation>
    </message>
    <message>
        <source>Presets designed by : The Art Team</source>
        <translation>Plantillas: el equipo de arte</translation>
    </message>
    <message>
        <source>Letter patterns designed by : The Font Team</source>
        <translation>Letras: el equipo tipográfico</translation>
    </message>
    <message>
        <source>Special thanks to these people for their help:</source>
        <translation>Un agradecimiento especial por su ayuda a:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Check for Update...</source>
        <translation>Actualizar...</translation>
    </message>
    <message>
        <source>Online Version...</source>
        <translation>Versión web...</translation>
    </message>
    <message>
        <source>Mosaigram Online Generator</source>
        <translation>Generador de mosaigramas en línea</translation>
    </message>
    <message>
        <source>FAQs...</source>
        <translation>FAQ...</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>Forums</source>
        <translation>Foros</translation>
    </message>
    <message>
        <source>Parlourbay Forums</source>
        <translation>Foros de Parlourbay</translation>
    </message>
    <message>
        <source>Visit Web-site...</source>
        <translation>Sitio web...</translation>
    </message>
    <message>
        <source>Parlourbay Web-site</source>
        <translation>Sitio web de Parlourbay</translation>
    </message>
    <message>
        <source>Internet Explorer was not found in its default location on your computer system.<byte value="xd"/>
The web-site url is:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>No se encontró Internet Explorer en su ubicación predeterminada del equipo.<byte value="xd"/>
La dirección del sitio web es:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Mosaigram Generator</source>
        <translation>Generador de mosaigramas</translation>
    </message>
</context>
<context>
    <name>Advice</name>
    <message>
        <source>This message will fit into the MSN Messenger Instant Message Window Message Text-box with no problems.</source>
        <translation>Este mensaje cabrá sin problemas en el cuadro de texto de la ventana de mensajes instantáneos de MSN Messenger.</translation>
    </message>
    <message>
        <source>Depending on the size of your Instant Message Window or your contacts Instant Message Window, MSN Messenger may wrap this Mosaigram.  This will cause it to display incorrectly, please make sure that your message is not too long on each line or this may happen, telling your contact to maximize his/her Instant Message Window will prevent this in most cases, but still try to keep the length of one line down to 6 or 7 letters at the most.</source>
        <translation>Según el tamaño de su ventana de mensajes instantáneos o la de su contacto, MSN Messenger puede partir las líneas de este mosaigrama, y entonces se verá mal. Asegúrese de que ninguna línea del mensaje sea demasiado larga. Pedir a su contacto que maximice su ventana de mensajes lo evita casi siempre, pero intente de todos modos no pasar de 6 o 7 letras por línea.</translation>
    </message>
    <message>
        <source>All of this Mosaigram will not fit into the message box of the MSN Messenger Instant Message Window Message Text-box.  If you use a program to boost your maximum message length to 1100 then this message will fit, otherwise you will need to reduce the size of the message to make the length of the results be below or equal to 400, or send it in seperate parts (Several individual Mosaigrams).</source>
        <translation>Este mosaigrama no cabe entero en el cuadro de texto de la ventana de mensajes instantáneos de MSN Messenger. Si usa un programa que amplíe la longitud máxima de los mensajes a 1100, cabrá; si no, reduzca el mensaje hasta que el resultado no pase de 400 caracteres, o envíelo en varias partes (varios mosaigramas por separado).</translation>
    </message>
    <message>
        <source>All of this Mosaigram will not fit into the message box of the MSN Messenger Instant Message Window Message Text-box.  It is also too large to fit EVEN if you have boosted your maximum message length to 1100, you will need to reduce the length of your message to make the length of the results be below or equal to 1100 (if you are using a message booster), reduce the length of your message to make the length of the results be below or equal to 400, or send it in seperate parts (Several individual Mosaigrams).</source>
        <translation>Este mosaigrama no cabe entero en el cuadro de texto de la ventana de mensajes instantáneos de MSN Messenger. Es demasiado grande INCLUSO si ha ampliado la longitud máxima de los mensajes a 1100: acorte el mensaje hasta que el resultado no pase de 1100 caracteres (si usa un programa que amplíe los mensajes) o de 400 caracteres, o envíelo en varias partes (varios mosaigramas por separado).</translation>
    </message>
</context>
<context>
    <name>ChatTarget</name>
    <message>
        <source>Classic messenger</source>
        <translation>Mensajería clásica</translation>
    </message>
    <message>
        <source>Classic messenger with booster</source>
        <translation>Mensajería clásica con booster</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>%1 shows shortcodes such as :smiley: as text, not as emoji: choose the emoji style for it.</source>
        <translation>%1 muestra los códigos cortos como :smiley: como texto, no como emoji: elija el estilo emoji.</translation>
    </message>
</context>
<context>
    <name>Emoticon</name>
    <message>
        <source>Open-mouthed smiley</source>
        <translation>Sonrisa abierta</translation>
    </message>
    <message>
        <source>Confused smiley</source>
        <translation>Confundido</translation>
    </message>
    <message>
        <source>Hot smiley</source>
        <translation>Gafas de sol</translation>
    </message>
    <message>
        <source>Surprised smiley</source>
        <translation>Sorprendido</translation>
    </message>
    <message>
        <source>Sad smiley</source>
        <translation>Triste</translation>
    </message>
    <message>
        <source>Angry smiley</source>
        <translation>Enfadado</translation>
    </message>
    <message>
        <source>Embarrassed smiley</source>
        <translation>Avergonzado</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Sonrisa</translation>
    </message>
    <message>
        <source>Smiley with tongue out</source>
        <translation>Sacando la lengua</translation>
    </message>
    <message>
        <source>Disappointed smiley</source>
        <translation>Decepcionado</translation>
    </message>
    <message>
        <source>Winking smiley</source>
        <translation>Guiño</translation>
    </message>
    <message>
        <source>Devil</source>
        <translation>Diablo</translation>
    </message>
    <message>
        <source>Angel</source>
        <translation>Ángel</translation>
    </message>
    <message>
        <source>Crying face</source>
        <translation>Llorando</translation>
    </message>
    <message>
        <source>Red heart</source>
        <translation>Corazón rojo</translation>
    </message>
    <message>
        <source>Light bulb</source>
        <translation>Bombilla</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Estrella</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Thumbs down</source>
        <translation>Pulgar abajo</translation>
    </message>
    <message>
        <source>Thumbs up</source>
        <translation>Pulgar arriba</translation>
    </message>
</context>
<context>
    <name>Functions</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>An unknown error occured during translation.</source>
        <translation>Se produjo un error desconocido durante la conversión.</translation>
    </message>
</context>
<context>
    <name>Lettering</name>
    <message>
        <source>The font file &quot;%1&quot; cannot be read as a font.</source>
        <translation>El archivo «%1» no se puede leer como fuente.</translation>
    </message>
    <message>
        <source>The height in cells must be a whole number from %1 to %2.</source>
        <translation>La altura en celdas debe ser un número entero de %1 a %2.</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; is not installed.</source>
        <translation>La fuente «%1» no está instalada.</translation>
    </message>
    <message>
        <source>The lettered text would be %1 x %2 cells; at most %3 x %3 cells can be drawn. Choose a smaller height in cells or a shorter text.</source>
        <translation>El texto ocuparía %1 × %2 celdas; se pueden dibujar como máximo %3 × %3 celdas. Elija una altura menor o un texto más corto.</translation>
    </message>
</context>
<context>
    <name>LetteringPage</name>
    <message>
        <source>Font Not Available</source>
        <translation>Fuente no disponible</translation>
    </message>
    <message>
        <source>Choose another font on the Lettering page of the Options.</source>
        <translation>Elija otra fuente en la página Letras de las opciones.</translation>
    </message>
    <message>
        <source>Block letters (A to Z)</source>
        <translation>Letras de bloques (A a Z)</translation>
    </message>
    <message>
        <source>Letters from a font:</source>
        <translation>Letras de una fuente:</translation>
    </message>
    <message>
        <source>Font File...</source>
        <translation>Archivo...</translation>
    </message>
    <message>
        <source>Height in cells:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Font File</source>
        <translation>Archivo de fuente</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc);;All files (*)</source>
        <translation>Fuentes (*.ttf *.otf *.ttc);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>{none}</source>
        <translation>{ninguno}</translation>
    </message>
    <message>
        <source>Mosaigram Generator v%1</source>
        <translation>Generador de mosaigramas v%1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Share...</source>
        <translation>&amp;Compartir...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Text to Translate</source>
        <translation>Texto a convertir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>Plantilla...</translation>
    </message>
    <message>
        <source>Generate Mosaigram</source>
        <translation>Generar mosaigrama</translation>
    </message>
    <message>
        <source>Emoticons</source>
        <translation>Emoticonos</translation>
    </message>
    <message>
        <source>Foreground Emoticon:</source>
        <translation>Primer plano:</translation>
    </message>
    <message>
        <source>Background Emoticon:</source>
        <translation>Fondo:</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Text length:</source>
        <translation>Long. texto:</translation>
    </message>
    <message>
        <source>Results length:</source>
        <translation>Long. result.:</translation>
    </message>
    <message>
        <source>Total Emoticons used:</source>
        <translation>Emoticonos en total:</translation>
    </message>
    <message>
        <source>Background Emoticons used:</source>
        <translation>Emoticonos de fondo:</translation>
    </message>
    <message>
        <source>Foreground Emoticons used:</source>
        <translation>Emoticonos primer plano:</translation>
    </message>
    <message>
        <source>Un-recognised characters:</source>
        <translation>No reconocidos:</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Información:</translation>
    </message>
    <message>
        <source>Text to translate is not present</source>
        <translation>No hay texto para convertir</translation>
    </message>
</context>
<context>
    <name>MessageSplit</name>
    <message>
        <source>A limit of %1 characters is too small for a message: it must be at least %2.</source>
        <translation>Un límite de %1 caracteres es demasiado pequeño para un mensaje: debe ser al menos %2.</translation>
    </message>
    <message>
        <source>A row of text line %1 is %2 characters long, over the limit of %3 characters for one message: no split can make it fit.</source>
        <translation>Una fila de la línea de texto %1 tiene %2 caracteres, más que el límite de %3 caracteres por mensaje: ninguna división puede hacerla caber.</translation>
    </message>
</context>
<context>
    <name>OptionsFrm</name>
    <message>
        <source>Select Colour...</source>
        <translation>Elegir color...</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot; in %3; its default is shown instead.</source>
        <translation>%1 contiene «%2» en %3; se muestra su valor predeterminado.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Basic options.</source>
        <translation>Opciones básicas.</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>Preset Mosaigram options</source>
        <translation>Opciones de las plantillas</translation>
    </message>
    <message>
        <source>Text Options</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Mosaigram text options.</source>
        <translation>Opciones del texto del mosaigrama.</translation>
    </message>
    <message>
        <source>Preview Options</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Options related to the preview window.</source>
        <translation>Opciones de la ventana de vista previa.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Default foreground Emoticon:</source>
        <translation>Primer plano por defecto:</translation>
    </message>
    <message>
        <source>Default background Emoticon:</source>
        <translation>Fondo por defecto:</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>No preset options are available yet.</source>
        <translation>Aún no hay opciones para las plantillas.</translation>
    </message>
    <message>
        <source>Create a margin at the left and right sides of the Mosaigram.</source>
        <translation>Dejar un margen a izquierda y derecha del mosaigrama.</translation>
    </message>
    <message>
        <source>Create a margin at the top and bottom sides of the Mosaigram.</source>
        <translation>Dejar un margen arriba y abajo del mosaigrama.</translation>
    </message>
    <message>
        <source>Create a small space inbetween each line of the Mosaigram.</source>
        <translation>Dejar un pequeño espacio entre las líneas del mosaigrama.</translation>
    </message>
    <message>
        <source>Draw digits and punctuation too.</source>
        <translation>Dibujar también cifras y signos de puntuación.</translation>
    </message>
    <message>
        <source>Background Colour:</source>
        <translation>Color de fondo:</translation>
    </message>
    <message>
        <source>An error was encountered while saving the settings.
%1: %2</source>
        <translation>Se produjo un error al guardar la configuración.
%1: %2</translation>
    </message>
    <message>
        <source>An error was encountered while loading the settings.
</source>
        <translation>Se produjo un error al cargar la configuración.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Lettering</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Block letters or letters from a font.</source>
        <translation>Letras de bloques o letras de una fuente.</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>There is no Mosaigram to draw.</source>
        <translation>No hay ningún mosaigrama que dibujar.</translation>
    </message>
    <message>
        <source>The picture would be %1 x %2 pixels (%3 megapixels); the largest picture drawn is %4 megapixels. Choose a smaller scale.</source>
        <translation>La imagen tendría %1 × %2 píxeles (%3 megapíxeles); la imagen más grande posible tiene %4 megapíxeles. Elija una escala menor.</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1 x %2 pixels.</source>
        <translation>No hay memoria suficiente para una imagen de %1 × %2 píxeles.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>No se puede escribir %1: %2.</translation>
    </message>
</context>
<context>
    <name>Preset</name>
    <message>
        <source>Big love heart</source>
        <translation>Gran corazón</translation>
    </message>
    <message>
        <source>LOL (Surprised)</source>
        <translation>LOL (sorpresa)</translation>
    </message>
    <message>
        <source>LOL (Funny)</source>
        <translation>LOL (divertido)</translation>
    </message>
</context>
<context>
    <name>PresetFrm</name>
    <message>
        <source>Presets</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Preset Description</source>
        <translation>Descripción de la plantilla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PrevFrm</name>
    <message>
        <source>Mosaigram Preview</source>
        <translation>Vista previa del mosaigrama</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Fila %1, columna %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PreviewCell</name>
    <message>
        <source>Empty</source>
        <translation>Vacía</translation>
    </message>
</context>
<context>
    <name>ShareMessageList</name>
    <message>
        <source>No picture yet: type a text and press Generate Mosaigram, or load a preset, in the main window.</source>
        <translation>Aún no hay imagen: escriba un texto y pulse «Generar mosaigrama» o cargue una plantilla, en la ventana principal.</translation>
    </message>
    <message>
        <source>Nothing to share: none of the text&apos;s characters can be drawn (digits and signs need extended characters, in Options).</source>
        <translation>Nada que compartir: ningún carácter del texto se puede dibujar (dígitos y signos necesitan caracteres extendidos, en Opciones).</translation>
    </message>
    <message>
        <source>Give both custom texts, following the rules shown beside them.</source>
        <translation>Escriba los dos textos personalizados, según las reglas indicadas al lado.</translation>
    </message>
    <message>
        <source>Message %1: %2 characters</source>
        <translation>Mensaje %1: %2 caracteres</translation>
    </message>
    <message>
        <source> (copied)</source>
        <translation> (copiado)</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>Copiar &amp;todo</translation>
    </message>
    <message>
        <source>The whole picture: %1 characters</source>
        <translation>La imagen entera: %1 caracteres</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Message %1</source>
        <translation>Mensaje %1</translation>
    </message>
</context>
<context>
    <name>SharePictureExport</name>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>&amp;Escala:</translation>
    </message>
    <message>
        <source>&amp;Transparent background</source>
        <translation>Fondo &amp;transparente</translation>
    </message>
    <message>
        <source>Save &amp;Picture...</source>
        <translation>Guardar &amp;imagen...</translation>
    </message>
    <message>
        <source>C&amp;opy Picture</source>
        <translation>C&amp;opiar imagen</translation>
    </message>
    <message>
        <source>No picture yet</source>
        <translation>Aún no hay imagen</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 píxeles</translation>
    </message>
    <message>
        <source> (copied)</source>
        <translation> (copiada)</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Copiar imagen</translation>
    </message>
</context>
<context>
    <name>ShareStyle</name>
    <message>
        <source>The text is empty.</source>
        <translation>El texto está vacío.</translation>
    </message>
    <message>
        <source>The text is longer than %1 characters.</source>
        <translation>El texto tiene más de %1 caracteres.</translation>
    </message>
    <message>
        <source>The text holds a line break or another control character.</source>
        <translation>El texto contiene un salto de línea u otro carácter de control.</translation>
    </message>
    <message>
        <source>The text holds a right-to-left or left-to-right mark or another direction control, which would mirror the picture in chats.</source>
        <translation>El texto contiene una marca de dirección u otro control de dirección, que reflejaría la imagen en los chats.</translation>
    </message>
    <message>
        <source>The text holds a right-to-left letter (such as Hebrew or Arabic): chats would lay the rows out right to left, mirroring the picture.</source>
        <translation>El texto contiene una letra de derecha a izquierda (como hebreo o árabe): los chats reflejarían las filas.</translation>
    </message>
    <message>
        <source>The text is only white space.</source>
        <translation>El texto solo tiene espacios.</translation>
    </message>
    <message>
        <source>The text shows nothing: it holds only invisible characters (zero-width, soft hyphens, combining marks or format characters).</source>
        <translation>El texto no muestra nada: solo contiene caracteres invisibles (ancho cero, guiones suaves, marcas combinantes o de formato).</translation>
    </message>
</context>
<context>
    <name>ShareWindow</name>
    <message>
        <source>Emoticon codes, as in Results</source>
        <translation>Códigos de emoticonos, como el resultado</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>Shortcodes such as :smiley:</source>
        <translation>Códigos cortos como :smiley:</translation>
    </message>
    <message>
        <source>Custom texts</source>
        <translation>Textos personalizados</translation>
    </message>
    <message>
        <source>Share Mosaigram</source>
        <translation>Compartir mosaigrama</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Cells as:</source>
        <translation>Celdas como:</translation>
    </message>
    <message>
        <source>%1 text problem</source>
        <translation>Problema del texto %1</translation>
    </message>
    <message>
        <source>&amp;Foreground:</source>
        <translation>&amp;Primer plano:</translation>
    </message>
    <message>
        <source>&amp;Background:</source>
        <translation>&amp;Fondo:</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Send to:</source>
        <translation>Enviar a:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>&amp;Limit:</source>
        <translation>&amp;Límite:</translation>
    </message>
    <message>
        <source> characters</source>
        <translation> caracteres</translation>
    </message>
    <message>
        <source>Style note</source>
        <translation>Nota sobre el estilo</translation>
    </message>
    <message>
        <source>Colour emoji need the package fonts-noto-color-emoji.</source>
        <translation>Los emoji en color necesitan el paquete fonts-noto-color-emoji.</translation>
    </message>
</context>
<context>
    <name>SharedPicture</name>
    <message>
        <source>Fits in one message</source>
        <translation>Cabe en un mensaje</translation>
    </message>
    <message>
        <source>%1 messages</source>
        <translation>%1 mensajes</translation>
    </message>
</context>
<context>
    <name>TextRefusal</name>
    <message>
        <source>Please enter something to translate, with a maximum of 50 characters.</source>
        <translation>Escriba algo para convertir, con un máximo de 50 caracteres.</translation>
    </message>
    <message>
        <source>The text you entered is too long, please shorten it.</source>
        <translation>El texto introducido es demasiado largo; acórtelo.</translation>
    </message>
</context>
</TS>
