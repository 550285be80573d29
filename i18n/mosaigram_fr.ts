<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutFrm</name>
    <message>
        <source>+ Beta Manager :</source>
        <translation>+ Responsable bêta :</translation>
    </message>
    <message>
        <source>The Parlourbay Quality Team</source>
        <translation>L’équipe qualité de Parlourbay</translation>
    </message>
    <message>
        <source>+ Beta Testers :</source>
        <translation>+ Bêta-testeurs :</translation>
    </message>
    <message>
        <source>The Parlourbay Forum Members</source>
        <translation>Les membres du forum Parlourbay</translation>
    </message>
    <message>
        <source>The Forum Moderators</source>
        <translation>Les modérateurs du forum</translation>
    </message>
    <message>
        <source>The Web-site Team</source>
        <translation>L’équipe du site web</translation>
    </message>
    <message>
        <source>The Art Team (emoticon checks)</source>
        <translation>L’équipe graphique (émoticônes)</translation>
    </message>
    <message>
        <source>The Messenger Chat Regulars</source>
        <translation>Les habitués du chat Messenger</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Mosaigram Generator Program Version %1</source>
        <translation>Générateur de mosaigrammes, version %1</translation>
    </message>
    <message>
        <source>Created for the Parlourbay web-site.</source>
        <translation>Créé pour le site web de Parlourbay.</translation>
    </message>
    <message>
        <source>Authors : Design Team &amp;&amp; Code Team</source>
        <translation>Auteurs : équipe design &amp;&amp; équipe code</translation>
    </message>
    <message>
        <source>Program designed and created by : Parlourbay</source>
        <translation>Conception et réalisation : Parlourbay</translation>
    </message>
    <message>
        <source>Presets designed by : The Art Team</source>
        <translation>Modèles conçus par l’équipe graphique</translation>
    </message>
    <message>
        <source>Letter patterns designed by : The Font Team</source>
        <translation>Lettres dessinées par l’équipe des polices</translation>
    </message>
    <message>
        <source>Special thanks to these people for their help:</source>
        <translation>Merci tout particulièrement pour leur aide à :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Check for Update...</source>
        <translation>Mises à jour...</translation>
    </message>
    <message>
        <source>Online Version...</source>
        <translation>En ligne...</translation>
    </message>
    <message>
        <source>Mosaigram Online Generator</source>
        <translation>Générateur de mosaigrammes en ligne</translation>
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
        <translation>Forums</translation>
    </message>
    <message>
        <source>Parlourbay Forums</source>
        <translation>Forums de Parlourbay</translation>
    </message>
    <message>
        <source>Visit Web-site...</source>
        <translation>Site web...</translation>
    </message>
    <message>
        <source>Parlourbay Web-site</source>
        <translation>Site web de Parlourbay</translation>
    </message>
    <message>
        <source>Internet Explorer was not found in its default location on your computer system.<byte value="xd"/>
The web-site url is:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Internet Explorer est introuvable à son emplacement par défaut sur votre ordinateur.<byte value="xd"/>
L’adresse du site web est :<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Mosaigram Generator</source>
        <translation>Générateur de mosaigrammes</translation>
    </message>
</context>
<context>
    <name>Advice</name>
    <message>
        <source>This message will fit into the MSN Messenger Instant Message Window Message Text-box with no problems.</source>
        <translation>Ce message tiendra sans problème dans la zone de texte de la fenêtre de conversation de MSN Messenger.</translation>
    </message>
    <message>
        <source>Depending on the size of your Instant Message Window or your contacts Instant Message Window, MSN Messenger may wrap this Mosaigram.  This will cause it to display incorrectly, please make sure that your message is not too long on each line or this may happen, telling your contact to maximize his/her Instant Message Window will prevent this in most cases, but still try to keep the length of one line down to 6 or 7 letters at the most.</source>
        <translation>Selon la taille de votre fenêtre de conversation ou de celle de votre contact, MSN Messenger peut renvoyer ce mosaigramme à la ligne, ce qui l’affichera mal. Veillez à ce que chaque ligne de votre message ne soit pas trop longue. Demander à votre contact d’agrandir sa fenêtre de conversation l’évite le plus souvent, mais essayez tout de même de limiter chaque ligne à 6 ou 7 lettres au plus.</translation>
    </message>
    <message>
        <source>All of this Mosaigram will not fit into the message box of the MSN Messenger Instant Message Window Message Text-box.  If you use a program to boost your maximum message length to 1100 then this message will fit, otherwise you will need to reduce the size of the message to make the length of the results be below or equal to 400, or send it in seperate parts (Several individual Mosaigrams).</source>
        <translation>Ce mosaigramme ne tient pas entièrement dans la zone de texte de la fenêtre de conversation de MSN Messenger. Si vous utilisez un programme qui porte la longueur maximale des messages à 1100, ce message tiendra ; sinon, réduisez le message pour que le résultat ne dépasse pas 400 caractères, ou envoyez-le en plusieurs parties (plusieurs mosaigrammes séparés).</translation>
    </message>
    <message>
        <source>All of this Mosaigram will not fit into the message box of the MSN Messenger Instant Message Window Message Text-box.  It is also too large to fit EVEN if you have boosted your maximum message length to 1100, you will need to reduce the length of your message to make the length of the results be below or equal to 1100 (if you are using a message booster), reduce the length of your message to make the length of the results be below or equal to 400, or send it in seperate parts (Several individual Mosaigrams).</source>
        <translation>Ce mosaigramme ne tient pas entièrement dans la zone de texte de la fenêtre de conversation de MSN Messenger. Il est trop grand MÊME si vous avez porté la longueur maximale des messages à 1100 : raccourcissez votre message pour que le résultat ne dépasse pas 1100 caractères (si vous utilisez un programme qui allonge les messages) ou 400 caractères, ou envoyez-le en plusieurs parties (plusieurs mosaigrammes séparés).</translation>
    </message>
</context>
<context>
    <name>ChatTarget</name>
    <message>
        <source>Classic messenger</source>
        <translation>Messagerie classique</translation>
    </message>
    <message>
        <source>Classic messenger with booster</source>
        <translation>Messagerie classique + booster</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>%1 shows shortcodes such as :smiley: as text, not as emoji: choose the emoji style for it.</source>
        <translation>%1 affiche les codes courts comme :smiley: en texte, pas en emoji : choisissez le style emoji.</translation>
    </message>
</context>
<context>
    <name>Emoticon</name>
    <message>
        <source>Open-mouthed smiley</source>
        <translation>Smiley bouche ouverte</translation>
    </message>
    <message>
        <source>Confused smiley</source>
        <translation>Smiley perplexe</translation>
    </message>
    <message>
        <source>Hot smiley</source>
        <translation>Smiley cool</translation>
    </message>
    <message>
        <source>Surprised smiley</source>
        <translation>Smiley surpris</translation>
    </message>
    <message>
        <source>Sad smiley</source>
        <translation>Smiley triste</translation>
    </message>
    <message>
        <source>Angry smiley</source>
        <translation>Smiley en colère</translation>
    </message>
    <message>
        <source>Embarrassed smiley</source>
        <translation>Smiley gêné</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Smiley</translation>
    </message>
    <message>
        <source>Smiley with tongue out</source>
        <translation>Smiley langue tirée</translation>
    </message>
    <message>
        <source>Disappointed smiley</source>
        <translation>Smiley déçu</translation>
    </message>
    <message>
        <source>Winking smiley</source>
        <translation>Smiley clin d’œil</translation>
    </message>
    <message>
        <source>Devil</source>
        <translation>Diable</translation>
    </message>
    <message>
        <source>Angel</source>
        <translation>Ange</translation>
    </message>
    <message>
        <source>Crying face</source>
        <translation>Visage qui pleure</translation>
    </message>
    <message>
        <source>Red heart</source>
        <translation>Cœur rouge</translation>
    </message>
    <message>
        <source>Light bulb</source>
        <translation>Ampoule</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Étoile</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>Thumbs down</source>
        <translation>Pouce vers le bas</translation>
    </message>
    <message>
        <source>Thumbs up</source>
        <translation>Pouce levé</translation>
    </message>
</context>
<context>
    <name>Functions</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>An unknown error occured during translation.</source>
        <translation>Une erreur inconnue s’est produite pendant la conversion.</translation>
    </message>
</context>
<context>
    <name>Lettering</name>
    <message>
        <source>The font file &quot;%1&quot; cannot be read as a font.</source>
        <translation>Le fichier « %1 » n’est pas une police lisible.</translation>
    </message>
    <message>
        <source>The height in cells must be a whole number from %1 to %2.</source>
        <translation>La hauteur en cellules doit être un nombre entier de %1 à %2.</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; is not installed.</source>
        <translation>La police « %1 » n’est pas installée.</translation>
    </message>
    <message>
        <source>The lettered text would be %1 x %2 cells; at most %3 x %3 cells can be drawn. Choose a smaller height in cells or a shorter text.</source>
        <translation>Le texte ferait %1 × %2 cellules ; au plus %3 × %3 cellules peuvent être dessinées. Choisissez une hauteur plus petite ou un texte plus court.</translation>
    </message>
</context>
<context>
    <name>LetteringPage</name>
    <message>
        <source>Font Not Available</source>
        <translation>Police non disponible</translation>
    </message>
    <message>
        <source>Choose another font on the Lettering page of the Options.</source>
        <translation>Choisissez une autre police dans la page Lettrage des options.</translation>
    </message>
    <message>
        <source>Block letters (A to Z)</source>
        <translation>Lettres blocs (A à Z)</translation>
    </message>
    <message>
        <source>Letters from a font:</source>
        <translation>Lettres d’une police :</translation>
    </message>
    <message>
        <source>Font File...</source>
        <translation>Fichier...</translation>
    </message>
    <message>
        <source>Height in cells:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font File</source>
        <translation>Fichier de police</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc);;All files (*)</source>
        <translation>Polices (*.ttf *.otf *.ttc);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>{none}</source>
        <translation>{aucun}</translation>
    </message>
    <message>
        <source>Mosaigram Generator v%1</source>
        <translation>Générateur de mosaigrammes v%1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Share...</source>
        <translation>&amp;Partager...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>A&amp;perçu</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Text to Translate</source>
        <translation>Texte à convertir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>Modèle...</translation>
    </message>
    <message>
        <source>Generate Mosaigram</source>
        <translation>Créer le mosaigramme</translation>
    </message>
    <message>
        <source>Emoticons</source>
        <translation>Émoticônes</translation>
    </message>
    <message>
        <source>Foreground Emoticon:</source>
        <translation>Premier plan :</translation>
    </message>
    <message>
        <source>Background Emoticon:</source>
        <translation>Arrière-plan :</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Text length:</source>
        <translation>Long. texte :</translation>
    </message>
    <message>
        <source>Results length:</source>
        <translation>Long. résultat :</translation>
    </message>
    <message>
        <source>Total Emoticons used:</source>
        <translation>Émoticônes au total :</translation>
    </message>
    <message>
        <source>Background Emoticons used:</source>
        <translation>Émoticônes d’arrière-plan :</translation>
    </message>
    <message>
        <source>Foreground Emoticons used:</source>
        <translation>Émoticônes de premier plan :</translation>
    </message>
    <message>
        <source>Un-recognised characters:</source>
        <translation>Caractères inconnus :</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Conseils :</translation>
    </message>
    <message>
        <source>Text to translate is not present</source>
        <translation>Aucun texte à convertir</translation>
    </message>
</context>
<context>
    <name>MessageSplit</name>
    <message>
        <source>A limit of %1 characters is too small for a message: it must be at least %2.</source>
        <translation>Une limite de %1 caractères est trop petite pour un message : elle doit être d’au moins %2.</translation>
    </message>
    <message>
        <source>A row of text line %1 is %2 characters long, over the limit of %3 characters for one message: no split can make it fit.</source>
        <translation>Une rangée de la ligne de texte %1 fait %2 caractères, au-delà de la limite de %3 caractères par message : aucun découpage ne peut la faire tenir.</translation>
    </message>
</context>
<context>
    <name>OptionsFrm</name>
    <message>
        <source>Select Colour...</source>
        <translation>Choisir la couleur...</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot; in %3; its default is shown instead.</source>
        <translation>%1 contient « %2 » dans %3 ; sa valeur par défaut est affichée à la place.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Basic options.</source>
        <translation>Options de base.</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Preset Mosaigram options</source>
        <translation>Options des modèles</translation>
    </message>
    <message>
        <source>Text Options</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Mosaigram text options.</source>
        <translation>Options du texte du mosaigramme.</translation>
    </message>
    <message>
        <source>Preview Options</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Options related to the preview window.</source>
        <translation>Options de la fenêtre d’aperçu.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default foreground Emoticon:</source>
        <translation>Premier plan par défaut :</translation>
    </message>
    <message>
        <source>Default background Emoticon:</source>
        <translation>Arrière-plan par défaut :</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>No preset options are available yet.</source>
        <translation>Aucune option n’est encore disponible pour les modèles.</translation>
    </message>
    <message>
        <source>Create a margin at the left and right sides of the Mosaigram.</source>
        <translation>Laisser une marge à gauche et à droite du mosaigramme.</translation>
    </message>
    <message>
        <source>Create a margin at the top and bottom sides of the Mosaigram.</source>
        <translation>Laisser une marge en haut et en bas du mosaigramme.</translation>
    </message>
    <message>
        <source>Create a small space inbetween each line of the Mosaigram.</source>
        <translation>Laisser un petit espace entre les lignes du mosaigramme.</translation>
    </message>
    <message>
        <source>Draw digits and punctuation too.</source>
        <translation>Dessiner aussi les chiffres et la ponctuation.</translation>
    </message>
    <message>
        <source>Background Colour:</source>
        <translation>Couleur de fond :</translation>
    </message>
    <message>
        <source>An error was encountered while saving the settings.
%1: %2</source>
        <translation>Une erreur s’est produite lors de l’enregistrement des paramètres.
%1 : %2</translation>
    </message>
    <message>
        <source>An error was encountered while loading the settings.
</source>
        <translation>Une erreur s’est produite lors du chargement des paramètres.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Lettering</source>
        <translation>Lettrage</translation>
    </message>
    <message>
        <source>Block letters or letters from a font.</source>
        <translation>Lettres blocs ou lettres d’une police.</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>There is no Mosaigram to draw.</source>
        <translation>Il n’y a aucun mosaigramme à dessiner.</translation>
    </message>
    <message>
        <source>The picture would be %1 x %2 pixels (%3 megapixels); the largest picture drawn is %4 megapixels. Choose a smaller scale.</source>
        <translation>L’image ferait %1 × %2 pixels (%3 mégapixels) ; la plus grande image possible fait %4 mégapixels. Choisissez une échelle plus petite.</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1 x %2 pixels.</source>
        <translation>La mémoire ne suffit pas pour une image de %1 × %2 pixels.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Impossible d’écrire %1 : %2.</translation>
    </message>
</context>
<context>
    <name>Preset</name>
    <message>
        <source>Big love heart</source>
        <translation>Grand cœur</translation>
    </message>
    <message>
        <source>LOL (Surprised)</source>
        <translation>LOL (surpris)</translation>
    </message>
    <message>
        <source>LOL (Funny)</source>
        <translation>LOL (drôle)</translation>
    </message>
</context>
<context>
    <name>PresetFrm</name>
    <message>
        <source>Presets</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Preset Description</source>
        <translation>Description du modèle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PrevFrm</name>
    <message>
        <source>Mosaigram Preview</source>
        <translation>Aperçu du mosaigramme</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PreviewCell</name>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
</context>
<context>
    <name>ShareMessageList</name>
    <message>
        <source>No picture yet: type a text and press Generate Mosaigram, or load a preset, in the main window.</source>
        <translation>Pas encore d’image : saisissez un texte et cliquez sur « Créer le mosaigramme », ou chargez un modèle, dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>Nothing to share: none of the text&apos;s characters can be drawn (digits and signs need extended characters, in Options).</source>
        <translation>Rien à partager : aucun caractère du texte ne peut être dessiné (chiffres et signes demandent les caractères étendus, dans les options).</translation>
    </message>
    <message>
        <source>Give both custom texts, following the rules shown beside them.</source>
        <translation>Saisissez les deux textes personnalisés, selon les règles indiquées à côté.</translation>
    </message>
    <message>
        <source>Message %1: %2 characters</source>
        <translation>Message %1 : %2 caractères</translation>
    </message>
    <message>
        <source> (copied)</source>
        <translation> (copié)</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>&amp;Tout copier</translation>
    </message>
    <message>
        <source>The whole picture: %1 characters</source>
        <translation>L’image entière : %1 caractères</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Message %1</source>
        <translation>Message %1</translation>
    </message>
</context>
<context>
    <name>SharePictureExport</name>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>É&amp;chelle :</translation>
    </message>
    <message>
        <source>&amp;Transparent background</source>
        <translation>Fond &amp;transparent</translation>
    </message>
    <message>
        <source>Save &amp;Picture...</source>
        <translation>Enregistrer l’&amp;image...</translation>
    </message>
    <message>
        <source>C&amp;opy Picture</source>
        <translation>C&amp;opier l’image</translation>
    </message>
    <message>
        <source>No picture yet</source>
        <translation>Pas encore d’image</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 pixels</translation>
    </message>
    <message>
        <source> (copied)</source>
        <translation> (copiée)</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Copier l’image</translation>
    </message>
</context>
<context>
    <name>ShareStyle</name>
    <message>
        <source>The text is empty.</source>
        <translation>Le texte est vide.</translation>
    </message>
    <message>
        <source>The text is longer than %1 characters.</source>
        <translation>Le texte dépasse %1 caractères.</translation>
    </message>
    <message>
        <source>The text holds a line break or another control character.</source>
        <translation>Le texte contient un saut de ligne ou un autre caractère de contrôle.</translation>
    </message>
    <message>
        <source>The text holds a right-to-left or left-to-right mark or another direction control, which would mirror the picture in chats.</source>
        <translation>Le texte contient une marque de direction ou un autre contrôle de direction, qui inverserait l’image dans les chats.</translation>
    </message>
    <message>
        <source>The text holds a right-to-left letter (such as Hebrew or Arabic): chats would lay the rows out right to left, mirroring the picture.</source>
        <translation>Le texte contient une lettre écrite de droite à gauche (hébreu, arabe) : les chats inverseraient les rangées.</translation>
    </message>
    <message>
        <source>The text is only white space.</source>
        <translation>Le texte ne contient que des espaces.</translation>
    </message>
    <message>
        <source>The text shows nothing: it holds only invisible characters (zero-width, soft hyphens, combining marks or format characters).</source>
        <translation>Le texte n’affiche rien : il ne contient que des caractères invisibles (chasse nulle, traits d’union conditionnels, diacritiques ou caractères de format).</translation>
    </message>
</context>
<context>
    <name>ShareWindow</name>
    <message>
        <source>Emoticon codes, as in Results</source>
        <translation>Codes d’émoticônes du résultat</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>Shortcodes such as :smiley:</source>
        <translation>Codes courts comme :smiley:</translation>
    </message>
    <message>
        <source>Custom texts</source>
        <translation>Textes personnalisés</translation>
    </message>
    <message>
        <source>Share Mosaigram</source>
        <translation>Partager le mosaigramme</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Cells as:</source>
        <translation>Cellules en :</translation>
    </message>
    <message>
        <source>%1 text problem</source>
        <translation>Problème du texte %1</translation>
    </message>
    <message>
        <source>&amp;Foreground:</source>
        <translation>&amp;Premier plan :</translation>
    </message>
    <message>
        <source>&amp;Background:</source>
        <translation>&amp;Fond :</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Send to:</source>
        <translation>Envoyer à :</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>&amp;Limit:</source>
        <translation>&amp;Limite :</translation>
    </message>
    <message>
        <source> characters</source>
        <translation> caractères</translation>
    </message>
    <message>
        <source>Style note</source>
        <translation>Remarque sur le style</translation>
    </message>
    <message>
        <source>Colour emoji need the package fonts-noto-color-emoji.</source>
        <translation>Les emoji en couleur nécessitent le paquet fonts-noto-color-emoji.</translation>
    </message>
</context>
<context>
    <name>SharedPicture</name>
    <message>
        <source>Fits in one message</source>
        <translation>Tient en un message</translation>
    </message>
    <message>
        <source>%1 messages</source>
        <translation>%1 messages</translation>
    </message>
</context>
<context>
    <name>TextRefusal</name>
    <message>
        <source>Please enter something to translate, with a maximum of 50 characters.</source>
        <translation>Veuillez saisir un texte à convertir, de 50 caractères au maximum.</translation>
    </message>
    <message>
        <source>The text you entered is too long, please shorten it.</source>
        <translation>Le texte saisi est trop long, veuillez le raccourcir.</translation>
    </message>
</context>
</TS>
