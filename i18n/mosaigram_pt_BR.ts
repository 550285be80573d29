<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutFrm</name>
    <message>
        <source>+ Beta Manager :</source>
        <translation>+ Gerente de beta:</translation>
    </message>
    <message>
        <source>The Parlourbay Quality Team</source>
        <translation>A equipe de qualidade da Parlourbay</translation>
    </message>
    <message>
        <source>+ Beta Testers :</source>
        <translation>+ Testadores beta:</translation>
    </message>
    <message>
        <source>The Parlourbay Forum Members</source>
        <translation>Os membros do fórum da Parlourbay</translation>
    </message>
    <message>
        <source>The Forum Moderators</source>
        <translation>Os moderadores do fórum</translation>
    </message>
    <message>
        <source>The Web-site Team</source>
        <translation>A equipe do site</translation>
    </message>
    <message>
        <source>The Art Team (emoticon checks)</source>
        <translation>A equipe de arte (revisão dos emoticons)</translation>
    </message>
    <message>
        <source>The Messenger Chat Regulars</source>
        <translation>Os frequentadores do chat do Messenger</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Mosaigram Generator Program Version %1</source>
        <translation>Gerador de mosaigramas, versão %1</translation>
    </message>
    <message>
        <source>Created for the Parlourbay web-site.</source>
        <translation>Criado para o site da Parlourbay.</translation>
    </message>
    <message>
        <source>Authors : Design Team &amp;&amp; Code Team</source>
        <translation>Autores: equipes de design &amp;&amp; código</translation>
    </message>
    <message>
        <source>Program designed and created by : Parlourbay</source>
        <translation>Programa criado por: Parlourbay</translation>
    </message>
    <message>
        <source>Presets designed by : The Art Team</source>
        <translation>Modelos criados pela equipe de arte</translation>
    </message>
    <message>
        <source>Letter patterns designed by : The Font Team</source>
        <translation>Letras criadas pela equipe de fontes</translation>
    </message>
    <message>
        <source>Special thanks to these people for their help:</source>
        <translation>Agradecimentos especiais pela ajuda a:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Check for Update...</source>
        <translation>Atualizações...</translation>
    </message>
    <message>
        <source>Online Version...</source>
        <translation>Versão online...</translation>
    </message>
    <message>
        <source>Mosaigram Online Generator</source>
        <translation>Gerador de mosaigramas online</translation>
    </message>
    <message>
        <source>FAQs...</source>
        <translation>FAQ...</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Perguntas frequentes</translation>
    </message>
    <message>
        <source>Forums</source>
        <translation>Fóruns</translation>
    </message>
    <message>
        <source>Parlourbay Forums</source>
        <translation>Fóruns da Parlourbay</translation>
    </message>
    <message>
        <source>Visit Web-site...</source>
        <translation>Visitar site...</translation>
    </message>
    <message>
        <source>Parlourbay Web-site</source>
        <translation>Site da Parlourbay</translation>
    </message>
    <message>
        <source>Internet Explorer was not found in its default location on your computer system.<byte value="xd"/>
The web-site url is:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>O Internet Explorer não foi encontrado no local padrão do seu computador.<byte value="xd"/>
O endereço do site é:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Mosaigram Generator</source>
        <translation>Gerador de mosaigramas</translation>
    </message>
</context>
<context>
    <name>Advice</name>
    <message>
        <source>This message will fit into the MSN Messenger Instant Message Window Message Text-box with no problems.</source>
        <translation>Esta mensagem caberá sem problemas na caixa de texto da janela de mensagens instantâneas do MSN Messenger.</translation>
    </message>
    <message>
        <source>Depending on the size of your Instant Message Window or your contacts Instant Message Window, MSN Messenger may wrap this Mosaigram.  This will cause it to display incorrectly, please make sure that your message is not too long on each line or this may happen, telling your contact to maximize his/her Instant Message Window will prevent this in most cases, but still try to keep the length of one line down to 6 or 7 letters at the most.</source>
        <translation>Dependendo do tamanho da sua janela de mensagens instantâneas ou da janela do seu contato, o MSN Messenger pode quebrar as linhas deste mosaigrama, e ele será exibido incorretamente. Garanta que nenhuma linha da mensagem seja longa demais. Pedir ao seu contato que maximize a janela de mensagens evita isso na maioria dos casos, mas tente mesmo assim manter cada linha com no máximo 6 ou 7 letras.</translation>
    </message>
    <message>
        <source>All of this Mosaigram will not fit into the message box of the MSN Messenger Instant Message Window Message Text-box.  If you use a program to boost your maximum message length to 1100 then this message will fit, otherwise you will need to reduce the size of the message to make the length of the results be below or equal to 400, or send it in seperate parts (Several individual Mosaigrams).</source>
        <translation>Este mosaigrama não cabe inteiro na caixa de texto da janela de mensagens instantâneas do MSN Messenger. Se você usa um programa que aumenta o tamanho máximo das mensagens para 1100, ele caberá; caso contrário, reduza a mensagem até o resultado ter no máximo 400 caracteres, ou envie-a em várias partes (vários mosaigramas separados).</translation>
    </message>
    <message>
        <source>All of this Mosaigram will not fit into the message box of the MSN Messenger Instant Message Window Message Text-box.  It is also too large to fit EVEN if you have boosted your maximum message length to 1100, you will need to reduce the length of your message to make the length of the results be below or equal to 1100 (if you are using a message booster), reduce the length of your message to make the length of the results be below or equal to 400, or send it in seperate parts (Several individual Mosaigrams).</source>
        <translation>Este mosaigrama não cabe inteiro na caixa de texto da janela de mensagens instantâneas do MSN Messenger. Ele é grande demais MESMO com o tamanho máximo das mensagens aumentado para 1100: reduza a mensagem até o resultado ter no máximo 1100 caracteres (se você usa um programa que aumenta o tamanho das mensagens) ou 400 caracteres, ou envie-a em várias partes (vários mosaigramas separados).</translation>
    </message>
</context>
<context>
    <name>ChatTarget</name>
    <message>
        <source>Classic messenger</source>
        <translation>Mensageiro clássico</translation>
    </message>
    <message>
        <source>Classic messenger with booster</source>
        <translation>Mensageiro clássico + booster</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>%1 shows shortcodes such as :smiley: as text, not as emoji: choose the emoji style for it.</source>
        <translation>%1 mostra códigos curtos como :smiley: como texto, não como emoji: escolha o estilo emoji.</translation>
    </message>
</context>
<context>
    <name>Emoticon</name>
    <message>
        <source>Open-mouthed smiley</source>
        <translation>Boca aberta</translation>
    </message>
    <message>
        <source>Confused smiley</source>
        <translation>Confuso</translation>
    </message>
    <message>
        <source>Hot smiley</source>
        <translation>De óculos escuros</translation>
    </message>
    <message>
        <source>Surprised smiley</source>
        <translation>Surpreso</translation>
    </message>
    <message>
        <source>Sad smiley</source>
        <translation>Triste</translation>
    </message>
    <message>
        <source>Angry smiley</source>
        <translation>Bravo</translation>
    </message>
    <message>
        <source>Embarrassed smiley</source>
        <translation>Envergonhado</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Sorriso</translation>
    </message>
    <message>
        <source>Smiley with tongue out</source>
        <translation>Mostrando a língua</translation>
    </message>
    <message>
        <source>Disappointed smiley</source>
        <translation>Decepcionado</translation>
    </message>
    <message>
        <source>Winking smiley</source>
        <translation>Piscando</translation>
    </message>
    <message>
        <source>Devil</source>
        <translation>Diabo</translation>
    </message>
    <message>
        <source>Angel</source>
        <translation>Anjo</translation>
    </message>
    <message>
        <source>Crying face</source>
        <translation>Chorando</translation>
    </message>
    <message>
        <source>Red heart</source>
        <translation>Coração vermelho</translation>
    </message>
    <message>
        <source>Light bulb</source>
        <translation>Lâmpada</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Estrela</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Thumbs down</source>
        <translation>Polegar para baixo</translation>
    </message>
    <message>
        <source>Thumbs up</source>
        <translation>Polegar para cima</translation>
    </message>
</context>
<context>
    <name>Functions</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>An unknown error occured during translation.</source>
        <translation>Ocorreu um erro desconhecido durante a conversão.</translation>
    </message>
</context>
<context>
    <name>Lettering</name>
    <message>
        <source>The font file &quot;%1&quot; cannot be read as a font.</source>
        <translation>O arquivo “%1” não pode ser lido como fonte.</translation>
    </message>
    <message>
        <source>The height in cells must be a whole number from %1 to %2.</source>
        <translation>A altura em células deve ser um número inteiro de %1 a %2.</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; is not installed.</source>
        <translation>A fonte “%1” não está instalada.</translation>
    </message>
    <message>
        <source>The lettered text would be %1 x %2 cells; at most %3 x %3 cells can be drawn. Choose a smaller height in cells or a shorter text.</source>
        <translation>O texto ocuparia %1 × %2 células; no máximo %3 × %3 células podem ser desenhadas. Escolha uma altura menor ou um texto mais curto.</translation>
    </message>
</context>
<context>
    <name>LetteringPage</name>
    <message>
        <source>Font Not Available</source>
        <translation>Fonte indisponível</translation>
    </message>
    <message>
        <source>Choose another font on the Lettering page of the Options.</source>
        <translation>Escolha outra fonte na página Letras das opções.</translation>
    </message>
    <message>
        <source>Block letters (A to Z)</source>
        <translation>Letras em bloco (A a Z)</translation>
    </message>
    <message>
        <source>Letters from a font:</source>
        <translation>Letras de uma fonte:</translation>
    </message>
    <message>
        <source>Font File...</source>
        <translation>Arquivo...</translation>
    </message>
    <message>
        <source>Height in cells:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Amostra</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Font File</source>
        <translation>Arquivo de fonte</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc);;All files (*)</source>
        <translation>Fontes (*.ttf *.otf *.ttc);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>{none}</source>
        <translation>{nenhum}</translation>
    </message>
    <message>
        <source>Mosaigram Generator v%1</source>
        <translation>Gerador de mosaigramas v%1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Share...</source>
        <translation>&amp;Compartilhar...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Visualização</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Text to Translate</source>
        <translation>Texto a converter</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>Modelo...</translation>
    </message>
    <message>
        <source>Generate Mosaigram</source>
        <translation>Gerar mosaigrama</translation>
    </message>
    <message>
        <source>Emoticons</source>
        <translation>Emoticons</translation>
    </message>
    <message>
        <source>Foreground Emoticon:</source>
        <translation>Primeiro plano:</translation>
    </message>
    <message>
        <source>Background Emoticon:</source>
        <translation>Fundo:</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Text length:</source>
        <translation>Tam. texto:</translation>
    </message>
    <message>
        <source>Results length:</source>
        <translation>Tam. resultado:</translation>
    </message>
    <message>
        <source>Total Emoticons used:</source>
        <translation>Total de emoticons:</translation>
    </message>
    <message>
        <source>Background Emoticons used:</source>
        <translation>Emoticons de fundo:</translation>
    </message>
    <message>
        <source>Foreground Emoticons used:</source>
        <translation>Emoticons 1º plano:</translation>
    </message>
    <message>
        <source>Un-recognised characters:</source>
        <translation>Não reconhecidos:</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Informação:</translation>
    </message>
    <message>
        <source>Text to translate is not present</source>
        <translation>Nenhum texto para converter</translation>
    </message>
</context>
<context>
    <name>MessageSplit</name>
    <message>
        <source>A limit of %1 characters is too small for a message: it must be at least %2.</source>
        <translation>Um limite de %1 caracteres é pequeno demais para uma mensagem: deve ser de pelo menos %2.</translation>
    </message>
    <message>
        <source>A row of text line %1 is %2 characters long, over the limit of %3 characters for one message: no split can make it fit.</source>
        <translation>Uma fileira da linha de texto %1 tem %2 caracteres, acima do limite de %3 caracteres por mensagem: nenhuma divisão a faz caber.</translation>
    </message>
</context>
<context>
    <name>OptionsFrm</name>
    <message>
        <source>Select Colour...</source>
        <translation>Escolher cor...</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot; in %3; its default is shown instead.</source>
        <translation>%1 contém &quot;%2&quot; em %3; o valor padrão é exibido no lugar.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Basic options.</source>
        <translation>Opções básicas.</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Preset Mosaigram options</source>
        <translation>Opções dos modelos</translation>
    </message>
    <message>
        <source>Text Options</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Mosaigram text options.</source>
        <translation>Opções do texto do mosaigrama.</translation>
    </message>
    <message>
        <source>Preview Options</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Options related to the preview window.</source>
        <translation>Opções da janela de visualização.</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Default foreground Emoticon:</source>
        <translation>Primeiro plano padrão:</translation>
    </message>
    <message>
        <source>Default background Emoticon:</source>
        <translation>Fundo padrão:</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>No preset options are available yet.</source>
        <translation>Ainda não há opções para os modelos.</translation>
    </message>
    <message>
        <source>Create a margin at the left and right sides of the Mosaigram.</source>
        <translation>Deixar uma margem à esquerda e à direita do mosaigrama.</translation>
    </message>
    <message>
        <source>Create a margin at the top and bottom sides of the Mosaigram.</source>
        <translation>Deixar uma margem em cima e embaixo do mosaigrama.</translation>
    </message>
    <message>
        <source>Create a small space inbetween each line of the Mosaigram.</source>
        <translation>Deixar um pequeno espaço entre as linhas do mosaigrama.</translation>
    </message>
    <message>
        <source>Draw digits and punctuation too.</source>
        <translation>Desenhar também algarismos e pontuação.</translation>
    </message>
    <message>
        <source>Background Colour:</source>
        <translation>Cor de fundo:</translation>
    </message>
    <message>
        <source>An error was encountered while saving the settings.
%1: %2</source>
        <translation>Ocorreu um erro ao salvar as configurações.
%1: %2</translation>
    </message>
    <message>
        <source>An error was encountered while loading the settings.
</source>
        <translation>Ocorreu um erro ao carregar as configurações.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Lettering</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Block letters or letters from a font.</source>
        <translation>Letras em bloco ou letras de uma fonte.</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>There is no Mosaigram to draw.</source>
        <translation>Não há nenhum mosaigrama para desenhar.</translation>
    </message>
    <message>
        <source>The picture would be %1 x %2 pixels (%3 megapixels); the largest picture drawn is %4 megapixels. Choose a smaller scale.</source>
        <translation>A imagem teria %1 × %2 pixels (%3 megapixels); a maior imagem possível tem %4 megapixels. Escolha uma escala menor.</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1 x %2 pixels.</source>
        <translation>Não há memória suficiente para uma imagem de %1 × %2 pixels.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Não é possível gravar %1: %2.</translation>
    </message>
</context>
<context>
    <name>Preset</name>
    <message>
        <source>Big love heart</source>
        <translation>Coração grande</translation>
    </message>
    <message>
        <source>LOL (Surprised)</source>
        <translation>LOL (surpreso)</translation>
    </message>
    <message>
        <source>LOL (Funny)</source>
        <translation>LOL (engraçado)</translation>
    </message>
</context>
<context>
    <name>PresetFrm</name>
    <message>
        <source>Presets</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Preset Description</source>
        <translation>Descrição do modelo</translation>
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
        <translation>Visualização do mosaigrama</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Linha %1, coluna %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>PreviewCell</name>
    <message>
        <source>Empty</source>
        <translation>Vazia</translation>
    </message>
</context>
<context>
    <name>ShareMessageList</name>
    <message>
        <source>No picture yet: type a text and press Generate Mosaigram, or load a preset, in the main window.</source>
        <translation>Ainda não há imagem: digite um texto e clique em “Gerar mosaigrama” ou carregue um modelo, na janela principal.</translation>
    </message>
    <message>
        <source>Nothing to share: none of the text&apos;s characters can be drawn (digits and signs need extended characters, in Options).</source>
        <translation>Nada para compartilhar: nenhum caractere do texto pode ser desenhado (dígitos e sinais precisam de caracteres estendidos, nas Opções).</translation>
    </message>
    <message>
        <source>Give both custom texts, following the rules shown beside them.</source>
        <translation>Digite os dois textos personalizados, seguindo as regras indicadas ao lado.</translation>
    </message>
    <message>
        <source>Message %1: %2 characters</source>
        <translation>Mensagem %1: %2 caracteres</translation>
    </message>
    <message>
        <source> (copied)</source>
        <translation> (copiada)</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>Copiar &amp;tudo</translation>
    </message>
    <message>
        <source>The whole picture: %1 characters</source>
        <translation>A imagem inteira: %1 caracteres</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Message %1</source>
        <translation>Mensagem %1</translation>
    </message>
</context>
<context>
    <name>SharePictureExport</name>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>&amp;Escala:</translation>
    </message>
    <message>
        <source>&amp;Transparent background</source>
        <translation>Fundo &amp;transparente</translation>
    </message>
    <message>
        <source>Save &amp;Picture...</source>
        <translation>Salvar &amp;imagem...</translation>
    </message>
    <message>
        <source>C&amp;opy Picture</source>
        <translation>C&amp;opiar imagem</translation>
    </message>
    <message>
        <source>No picture yet</source>
        <translation>Ainda não há imagem</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 pixels</translation>
    </message>
    <message>
        <source> (copied)</source>
        <translation> (copiada)</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Copiar imagem</translation>
    </message>
</context>
<context>
    <name>ShareStyle</name>
    <message>
        <source>The text is empty.</source>
        <translation>O texto está vazio.</translation>
    </message>
    <message>
        <source>The text is longer than %1 characters.</source>
        <translation>O texto tem mais de %1 caracteres.</translation>
    </message>
    <message>
        <source>The text holds a line break or another control character.</source>
        <translation>O texto contém uma quebra de linha ou outro caractere de controle.</translation>
    </message>
    <message>
        <source>The text holds a right-to-left or left-to-right mark or another direction control, which would mirror the picture in chats.</source>
        <translation>O texto contém uma marca de direção ou outro controle de direção, que espelharia a imagem nos chats.</translation>
    </message>
    <message>
        <source>The text holds a right-to-left letter (such as Hebrew or Arabic): chats would lay the rows out right to left, mirroring the picture.</source>
        <translation>O texto contém uma letra da direita para a esquerda (como hebraico ou árabe): os chats espelhariam as fileiras.</translation>
    </message>
    <message>
        <source>The text is only white space.</source>
        <translation>O texto só tem espaços.</translation>
    </message>
    <message>
        <source>The text shows nothing: it holds only invisible characters (zero-width, soft hyphens, combining marks or format characters).</source>
        <translation>O texto não mostra nada: só contém caracteres invisíveis (largura zero, hifens suaves, marcas combinantes ou de formato).</translation>
    </message>
</context>
<context>
    <name>ShareWindow</name>
    <message>
        <source>Emoticon codes, as in Results</source>
        <translation>Códigos como no resultado</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>Shortcodes such as :smiley:</source>
        <translation>Códigos curtos como :smiley:</translation>
    </message>
    <message>
        <source>Custom texts</source>
        <translation>Textos personalizados</translation>
    </message>
    <message>
        <source>Share Mosaigram</source>
        <translation>Compartilhar mosaigrama</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Cells as:</source>
        <translation>Células como:</translation>
    </message>
    <message>
        <source>%1 text problem</source>
        <translation>Problema do texto %1</translation>
    </message>
    <message>
        <source>&amp;Foreground:</source>
        <translation>&amp;Primeiro plano:</translation>
    </message>
    <message>
        <source>&amp;Background:</source>
        <translation>&amp;Fundo:</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Send to:</source>
        <translation>Enviar para:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>&amp;Limit:</source>
        <translation>&amp;Limite:</translation>
    </message>
    <message>
        <source> characters</source>
        <translation> caracteres</translation>
    </message>
    <message>
        <source>Style note</source>
        <translation>Nota sobre o estilo</translation>
    </message>
    <message>
        <source>Colour emoji need the package fonts-noto-color-emoji.</source>
        <translation>Os emoji coloridos precisam do pacote fonts-noto-color-emoji.</translation>
    </message>
</context>
<context>
    <name>SharedPicture</name>
    <message>
        <source>Fits in one message</source>
        <translation>Cabe em uma mensagem</translation>
    </message>
    <message>
        <source>%1 messages</source>
        <translation>%1 mensagens</translation>
    </message>
</context>
<context>
    <name>TextRefusal</name>
    <message>
        <source>Please enter something to translate, with a maximum of 50 characters.</source>
        <translation>Digite algo para converter, com no máximo 50 caracteres.</translation>
    </message>
    <message>
        <source>The text you entered is too long, please shorten it.</source>
        <translation>O texto digitado é longo demais; encurte-o.</translation>
    </message>
</context>
</TS>
