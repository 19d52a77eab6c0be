<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BottomBar</name>
    <message>
        <source>Search Facebook</source>
        <translation>Rechercher sur Facebook</translation>
    </message>
    <message>
        <source>Searches Facebook for the text</source>
        <translation>Recherche le texte sur Facebook</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Rechercher sur le Web</translation>
    </message>
    <message>
        <source>Searches the web with Google for the text</source>
        <translation>Recherche le texte sur le Web avec Google</translation>
    </message>
    <message>
        <source>Search YouTube</source>
        <translation>Rechercher sur YouTube</translation>
    </message>
    <message>
        <source>Searches YouTube for the text</source>
        <translation>Recherche le texte sur YouTube</translation>
    </message>
    <message>
        <source>Shows the About dialog</source>
        <translation>Affiche les informations sur le programme</translation>
    </message>
    <message>
        <source>Persian keyboard page</source>
        <translation>Page du clavier persan</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s Persian keyboard page</source>
        <translation>Ouvre la page du clavier persan sur le site de l’auteur</translation>
    </message>
</context>
<context>
    <name>CandidateStrip</name>
    <message>
        <source>Spellings of the word being typed</source>
        <translation>Graphies possibles du mot en cours de saisie</translation>
    </message>
    <message>
        <source>Writes this spelling (%1)</source>
        <translation>Écrit cette graphie (%1)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Prints the Arabic-script spellings of each Latin word: one line a word, best first, parted by tabs.</source>
        <translation>Affiche les graphies en écriture arabe de chaque mot latin&#xa0;: une ligne par mot, la meilleure d’abord, séparées par des tabulations.</translation>
    </message>
    <message>
        <source>Converts standard input typed with the wrong keyboard layout, line by line.</source>
        <translation>Convertit l’entrée standard tapée avec la mauvaise disposition de clavier, ligne par ligne.</translation>
    </message>
    <message>
        <source>Puts right the letters, half-spaces, spaces and punctuation of the Persian text on standard input.</source>
        <translation>Corrige les lettres, les antiliants, les espaces et la ponctuation du texte persan lu sur l’entrée standard.</translation>
    </message>
    <message>
        <source>Zarnab, an on-screen keyboard for writing Arabic and Persian. A text tool reads its words or standard input, writes to standard output and opens no window. The window also takes Qt&apos;s own options, such as -platform NAME, -display DISPLAY and -style STYLE.</source>
        <translation>Zarnab, un clavier visuel pour écrire l’arabe et le persan. Un outil de texte lit ses mots ou l’entrée standard, écrit sur la sortie standard et n’ouvre aucune fenêtre. La fenêtre accepte aussi les options propres à Qt, comme -platform NOM, -display AFFICHAGE et -style STYLE.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s words in LANGUAGE (fa, ar, fr or en) instead of the one the environment chooses.</source>
        <translation>Affiche les mots du programme dans la langue LANGUAGE (fa, ar, fr ou en) au lieu de celle que choisit l’environnement.</translation>
    </message>
    <message>
        <source>Starts with key clicks typing into the window that has the focus.</source>
        <translation>Démarre en saisissant les clics sur les touches dans la fenêtre active.</translation>
    </message>
    <message>
        <source>The words for --candidates, the prefixes for --complete.</source>
        <translation>Les mots pour --candidates, les préfixes pour --complete.</translation>
    </message>
    <message>
        <source>%1: one text tool at a time</source>
        <translation>%1&#xa0;: un seul outil de texte à la fois</translation>
    </message>
    <message>
        <source>%1 reads standard input and takes no words</source>
        <translation>%1 lit l’entrée standard et ne prend aucun mot</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Scans the keys for this run, with one switch (Space or a click; the default) or two (Space moves, Return chooses).</source>
        <translation>Parcourt les touches pendant cette exécution, avec un contacteur (Espace ou un clic ; par défaut) ou deux (Espace avance, Entrée choisit).</translation>
    </message>
    <message>
        <source>--scan takes one or two, not &quot;%1&quot;</source>
        <translation>--scan prend one ou two, pas « %1 »</translation>
    </message>
    <message>
        <source>Starts with click by resting the pointer: a button the pointer rests on is pressed. --dwell=MS rests MS milliseconds (400 to 3000) instead of the time the menu keeps.</source>
        <translation>Démarre avec le clic par pointeur immobile : un bouton sur lequel le pointeur reste est pressé. --dwell=MS attend MS millisecondes (400 à 3000) au lieu du temps que garde le menu.</translation>
    </message>
    <message>
        <source>--dwell=%1: a time in milliseconds from %2 to %3</source>
        <translation>--dwell=%1 : un temps en millisecondes de %2 à %3</translation>
    </message>
    <message>
        <source>Prints the completions of each prefix: one line a prefix, parted by spaces. With no prefix, reads queries from standard input, one a line, each the text before the caret (a line ending in a space asks for the next word), and prints the strip&apos;s words for each, best first.</source>
        <translation>Affiche les complétions de chaque préfixe : une ligne par préfixe, séparées par des espaces. Sans préfixe, lit des requêtes sur l&apos;entrée standard, une par ligne, chacune le texte avant le curseur (une ligne finie par une espace demande le mot suivant), et affiche pour chacune les mots du bandeau, le meilleur en premier.</translation>
    </message>
    <message>
        <source>Prints the keys, one line a key parted by tabs: its name, what it writes (or &lt;delete-back&gt;, &lt;new-line&gt;, &lt;clear&gt;, &lt;select-all&gt;), and its left, top, width and height in the keyboard region at the size the window opens at.</source>
        <translation>Affiche les touches, une ligne par touche, champs séparés par des tabulations : son nom, ce qu’elle écrit (ou &lt;delete-back&gt;, &lt;new-line&gt;, &lt;clear&gt;, &lt;select-all&gt;), puis sa gauche, son haut, sa largeur et sa hauteur dans la zone du clavier, à la taille où la fenêtre s’ouvre.</translation>
    </message>
</context>
<context>
    <name>CompletionStrip</name>
    <message>
        <source>Word completions</source>
        <translation>Suggestions de complétion</translation>
    </message>
    <message>
        <source>Show word completions</source>
        <translation>Afficher les suggestions de complétion</translation>
    </message>
    <message>
        <source>Completes the word (%1)</source>
        <translation>Complète le mot (%1)</translation>
    </message>
    <message>
        <source>Writes the next word (%1)</source>
        <translation>Écrit le mot suivant (%1)</translation>
    </message>
</context>
<context>
    <name>CopyAs</name>
    <message>
        <source>Without vowel marks and tatweel</source>
        <translation>Sans signes vocaliques ni tatweel</translation>
    </message>
    <message>
        <source>With Persian letters (%1)</source>
        <translation>Avec les lettres persanes (%1)</translation>
    </message>
    <message>
        <source>For left-to-right programs</source>
        <translation>Pour les programmes qui n’affichent que de gauche à droite</translation>
    </message>
</context>
<context>
    <name>Dictionary</name>
    <message>
        <source>no dictionary found</source>
        <translation>aucun dictionnaire trouvé</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>impossible de lire %1</translation>
    </message>
    <message>
        <source>%1 declares an encoding this build cannot read: %2</source>
        <translation>%1 déclare un encodage que cette version ne sait pas lire&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not in its declared encoding %2</source>
        <translation>%1 n’est pas dans son encodage déclaré %2</translation>
    </message>
    <message>
        <source>%1 holds no words</source>
        <translation>%1 ne contient aucun mot</translation>
    </message>
    <message>
        <source>%1 changed while it was read</source>
        <translation>%1 a changé pendant sa lecture</translation>
    </message>
</context>
<context>
    <name>DictionaryService</name>
    <message>
        <source>No %1 dictionary: install %2</source>
        <translation>Pas de dictionnaire %1&#xa0;: installez %2</translation>
    </message>
</context>
<context>
    <name>Draft</name>
    <message>
        <source>not UTF-8 text</source>
        <translation>pas du texte UTF-8</translation>
    </message>
</context>
<context>
    <name>DwellChoice</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Click by resting the pointer</source>
        <translation>Cliquer en laissant le pointeur immobile</translation>
    </message>
    <message>
        <source>A button the pointer rests on is pressed, as a click would</source>
        <translation>Un bouton sur lequel le pointeur reste est pressé, comme par un clic</translation>
    </message>
    <message>
        <source>Resting time</source>
        <translation>Temps d’attente</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
</context>
<context>
    <name>DwellRing</name>
    <message>
        <source>Time left before the press</source>
        <translation>Temps restant avant l’appui</translation>
    </message>
</context>
<context>
    <name>EngineOffer</name>
    <message>
        <source>Zarnab types into every program, GNOME&apos;s and KDE&apos;s on Wayland too, through its input method &quot;Persian (Zarnab)&quot; or &quot;Arabic (Zarnab)&quot;, which is not active now. Add it to your input sources (GNOME: Settings, Keyboard; KDE and others: IBus Preferences, Input Method), then choose it in the program you type into.</source>
        <translation>Zarnab tape dans tous les programmes, ceux de GNOME et de KDE sous Wayland aussi, par sa méthode de saisie «&#xa0;Persian (Zarnab)&#xa0;» ou «&#xa0;Arabic (Zarnab)&#xa0;», qui n’est pas active pour l’instant. Ajoutez-la à vos sources de saisie (GNOME&#xa0;: Paramètres, Clavier&#xa0;; KDE et les autres&#xa0;: Préférences d’IBus, Méthode de saisie), puis choisissez-la dans le programme où vous tapez.</translation>
    </message>
    <message>
        <source>Add &quot;Persian (Zarnab)&quot; to GNOME&apos;s input sources now?</source>
        <translation>Ajouter «&#xa0;Persian (Zarnab)&#xa0;» aux sources de saisie de GNOME maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>GNOME&apos;s input sources could not be read: nothing was changed.</source>
        <translation>Les sources de saisie de GNOME n’ont pas pu être lues&#xa0;: rien n’a été changé.</translation>
    </message>
</context>
<context>
    <name>FieldMenu</name>
    <message>
        <source>Copy as</source>
        <translation>Copier comme</translation>
    </message>
    <message>
        <source>Show invisible characters</source>
        <translation>Afficher les caractères invisibles</translation>
    </message>
</context>
<context>
    <name>FieldTools</name>
    <message>
        <source>Composed text</source>
        <translation>Texte en cours de saisie</translation>
    </message>
    <message>
        <source>The text being composed; keys add to its end</source>
        <translation>Le texte en cours de saisie&#xa0;; le texte de chaque touche s’ajoute à la fin</translation>
    </message>
</context>
<context>
    <name>FixPreview</name>
    <message>
        <source>Fix Persian text</source>
        <translation>Corriger le texte persan</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Raison</translation>
    </message>
    <message>
        <source>Also write digits as Persian digits</source>
        <translation>Écrire aussi les chiffres en chiffres persans</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Nothing to fix.</source>
        <translation>Rien à corriger.</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will be made:</source>
        <translation>
            <numerusform>%n modification sera apportée&#xa0;:</numerusform>
            <numerusform>%n modifications seront apportées&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Fix Persian text...</source>
        <translation>Corriger le texte persan…</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>not a list of texts</source>
        <translation>pas une liste de textes</translation>
    </message>
    <message>
        <source>%1 of the %2 characters of a recent text, or not the same text</source>
        <translation>%1 des %2 caractères d’un texte récent, ou un autre texte</translation>
    </message>
    <message>
        <source>(damaged, only its start) %1</source>
        <translation>(endommagé, seul son début) %1</translation>
    </message>
</context>
<context>
    <name>IBusTextSender</name>
    <message>
        <source>IBus stopped: the last key was not typed. Start IBus again to type through it.</source>
        <translation>IBus s’est arrêté&#xa0;: la dernière touche n’a pas été tapée. Relancez IBus pour taper par lui.</translation>
    </message>
    <message>
        <source>On this desktop Zarnab types into others through Xwayland: start it again with --type-into-others, and it keeps the focus where you type.</source>
        <translation>Sur ce bureau, Zarnab tape ailleurs par Xwayland&#xa0;: relancez-le avec --type-into-others, et il laisse le focus là où vous tapez.</translation>
    </message>
</context>
<context>
    <name>KeyDescription</name>
    <message>
        <source>Delete back</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Deletes the character before the caret, or the selection</source>
        <translation>Efface le caractère avant le curseur, ou la sélection</translation>
    </message>
    <message>
        <source>New line</source>
        <translation>Nouvelle ligne</translation>
    </message>
    <message>
        <source>Starts a new line at the caret</source>
        <translation>Commence une nouvelle ligne au curseur</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Clears the whole text</source>
        <translation>Efface tout le texte</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Selects the whole text, ready to copy</source>
        <translation>Sélectionne tout le texte, prêt à être copié</translation>
    </message>
    <message numerus="yes">
        <source>%n character(s)</source>
        <translation>
            <numerusform>%n caractère</numerusform>
            <numerusform>%n caractères</numerusform>
        </translation>
    </message>
    <message>
        <source>Appends the phrase, %1</source>
        <translation>Ajoute l’expression à la fin du texte, %1</translation>
    </message>
    <message>
        <source>Appends %1</source>
        <translation>Ajoute %1 à la fin du texte</translation>
    </message>
    <message>
        <source>%1; the key shows %2</source>
        <translation>%1&#xa0;; la touche affiche %2</translation>
    </message>
    <message>
        <source>(the key shows %1)</source>
        <translation>(la touche affiche %1)</translation>
    </message>
</context>
<context>
    <name>KeyLending</name>
    <message>
        <source>Zarnab could not put back the keys it lent to characters: the X server did not take the change. They stay noted, and the next start of Zarnab puts them back.</source>
        <translation>Zarnab n’a pas pu remettre les touches qu’il a prêtées à des caractères : le serveur X n’a pas pris le changement. Elles restent notées, et le prochain démarrage de Zarnab les remet.</translation>
    </message>
</context>
<context>
    <name>KeyMap</name>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Show the physical keys on the keys</source>
        <translation>Afficher les touches du clavier physique sur les touches</translation>
    </message>
    <message>
        <source>In Arabic and Persian mode, each key shows the physical key that types it</source>
        <translation>En mode arabe et persan, chaque touche affiche la touche physique correspondante</translation>
    </message>
</context>
<context>
    <name>KeyTags</name>
    <message>
        <source>Physical keys on the keys</source>
        <translation>Touches physiques sur les touches</translation>
    </message>
</context>
<context>
    <name>KeyVariants</name>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Zero-width non-joiner</source>
        <translation>Antiliant sans chasse</translation>
    </message>
    <message>
        <source>Zero-width joiner</source>
        <translation>Liant sans chasse</translation>
    </message>
    <message>
        <source>No-break space</source>
        <translation>Espace insécable</translation>
    </message>
    <message>
        <source>Narrow no-break space</source>
        <translation>Espace fine insécable</translation>
    </message>
    <message>
        <source>SP</source>
        <comment>face of the space variant</comment>
        <translation>espace</translation>
    </message>
    <message>
        <source>ZWNJ</source>
        <comment>face of the zero-width non-joiner variant</comment>
        <translation>antiliant</translation>
    </message>
    <message>
        <source>ZWJ</source>
        <comment>face of the zero-width joiner variant</comment>
        <translation>liant</translation>
    </message>
    <message>
        <source>NBSP</source>
        <comment>face of the no-break space variant</comment>
        <translation>insécable</translation>
    </message>
    <message>
        <source>NNBSP</source>
        <comment>face of the narrow no-break space variant</comment>
        <translation>fine</translation>
    </message>
</context>
<context>
    <name>LatinSpelling</name>
    <message>
        <source>Loading the dictionary...</source>
        <translation>Chargement du dictionnaire…</translation>
    </message>
    <message>
        <source>No dictionary: letter by letter only</source>
        <translation>Pas de dictionnaire&#xa0;: lettre par lettre seulement</translation>
    </message>
</context>
<context>
    <name>LayoutFixCommand</name>
    <message>
        <source>Fix keyboard layout</source>
        <translation>Corriger la disposition du clavier</translation>
    </message>
    <message>
        <source>Converts the selection, or the last word, typed with the wrong keyboard layout</source>
        <translation>Convertit la sélection, ou le dernier mot, tapé avec la mauvaise disposition de clavier</translation>
    </message>
    <message>
        <source>The keyboard layouts could not be loaded (is xkb-data installed?).</source>
        <translation>Les dispositions de clavier n’ont pas pu être chargées (xkb-data est-il installé&#xa0;?).</translation>
    </message>
    <message>
        <source>No dictionary can tell which layout was meant. Convert to:</source>
        <translation>Aucun dictionnaire ne permet de savoir quelle disposition était voulue. Convertir en&#xa0;:</translation>
    </message>
    <message>
        <source>Loading the dictionaries: the text is converted when they are ready.</source>
        <translation>Chargement des dictionnaires&#xa0;: le texte sera converti dès qu’ils seront prêts.</translation>
    </message>
    <message>
        <source>Not converted: the words were changed while the dictionaries loaded.</source>
        <translation>Non converti&#xa0;: les mots ont été modifiés pendant le chargement des dictionnaires.</translation>
    </message>
</context>
<context>
    <name>LentKeyNotes</name>
    <message>
        <source>Zarnab cannot note the keys it lends in %1 (%2). If it is killed now, those keys stay changed until you load your layout again.</source>
        <translation>Zarnab ne peut pas noter les touches qu’il prête dans %1 (%2). S’il est tué maintenant, ces touches restent changées jusqu’à ce que vous rechargiez votre disposition de clavier.</translation>
    </message>
    <message>
        <source>lines that are not as Zarnab writes them</source>
        <translation>des lignes qui ne sont pas telles que Zarnab les écrit</translation>
    </message>
    <message>
        <source>Zarnab cannot check whether the keys noted in %1 are still lent (%2): they are left as they are, and stay changed until you load your layout again.</source>
        <translation>Zarnab ne peut pas vérifier si les touches notées dans %1 sont encore prêtées (%2) : elles restent telles quelles, et changées jusqu’à ce que vous rechargiez votre disposition de clavier.</translation>
    </message>
</context>
<context>
    <name>ListenTool</name>
    <message>
        <source>Listen</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Finding out whether speech can be heard…</source>
        <translation>Vérification de la sortie vocale…</translation>
    </message>
    <message>
        <source>Read the selection, or the whole text, aloud (%1)</source>
        <translation>Lire à voix haute la sélection, ou tout le texte (%1)</translation>
    </message>
    <message>
        <source>Stop listening</source>
        <translation>Arrêter la lecture</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Texts and files, typing, other programs, view</source>
        <translation>Textes et fichiers, saisie, autres programmes, affichage</translation>
    </message>
    <message>
        <source>Menu (%1)</source>
        <translation>Menu (%1)</translation>
    </message>
</context>
<context>
    <name>ModeStrip</name>
    <message>
        <source>Typing on the physical keyboard: %1 switches</source>
        <translation>Saisie au clavier physique&#xa0;: %1 pour changer</translation>
    </message>
    <message>
        <source>Typing (%1):</source>
        <translation>Saisie (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>Typing modes</source>
        <translation>Modes de saisie</translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Notice</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>Close the notice</source>
        <translation>Fermer l’avis</translation>
    </message>
    <message>
        <source>Close (%1)</source>
        <translation>Fermer (%1)</translation>
    </message>
</context>
<context>
    <name>OtherTyping</name>
    <message>
        <source>Could not paste: the previous window did not take the focus.</source>
        <translation>Impossible de coller&#xa0;: la fenêtre précédente n’a pas pris le focus.</translation>
    </message>
    <message>
        <source>Nothing typed: click into the other program&apos;s window first.</source>
        <translation>Rien n’a été tapé&#xa0;: cliquez d’abord dans la fenêtre de l’autre programme.</translation>
    </message>
    <message>
        <source>Nothing typed: release %1, %2, %3 and the other modifier keys first.</source>
        <translation>Rien n’a été tapé&#xa0;: relâchez d’abord %1, %2, %3 et les autres touches de modification.</translation>
    </message>
    <message>
        <source>Nothing typed: the character could not be sent.</source>
        <translation>Rien n’a été tapé&#xa0;: le caractère n’a pas pu être envoyé.</translation>
    </message>
    <message>
        <source>No other window has been active yet.</source>
        <translation>Aucune autre fenêtre n’a encore été active.</translation>
    </message>
    <message>
        <source>Type into other windows</source>
        <translation>Taper dans les autres fenêtres</translation>
    </message>
    <message>
        <source>Key clicks type into the window that has the focus</source>
        <translation>Un clic sur une touche saisit son caractère dans la fenêtre active</translation>
    </message>
    <message>
        <source>Paste into the previous window</source>
        <translation>Coller dans la fenêtre précédente</translation>
    </message>
    <message>
        <source>For terminals and other programs that paste with %1</source>
        <translation>Pour les terminaux et les autres programmes qui collent avec %1</translation>
    </message>
    <message>
        <source>Type into others</source>
        <translation>Taper ailleurs</translation>
    </message>
    <message>
        <source>Paste there</source>
        <translation>Coller dans l’autre fenêtre</translation>
    </message>
    <message>
        <source>Paste into the previous window (%1)</source>
        <translation>Coller dans la fenêtre précédente (%1)</translation>
    </message>
    <message>
        <source>Paste &amp;into the previous window with %1</source>
        <translation>Coller &amp;dans la fenêtre précédente avec %1</translation>
    </message>
</context>
<context>
    <name>PersianFixer</name>
    <message>
        <source>ي and ى become ی, ك becomes ک</source>
        <translation>ي et ى deviennent ی, ك devient ک</translation>
    </message>
    <message>
        <source>a ZWNJ after می and نمی and before ها, های, تر, ترین, ام, ای</source>
        <translation>un antiliant (ZWNJ) après می et نمی et avant ها, های, تر, ترین, ام, ای</translation>
    </message>
    <message>
        <source>no doubled spaces or ZWNJs; no ZWNJ beside a space or after a non-joining letter</source>
        <translation>pas d’espaces ni d’antiliants doublés&#xa0;; pas d’antiliant à côté d’une espace ou après une lettre non liante</translation>
    </message>
    <message>
        <source>no space before ، ؛ ؟ . : ! and one space after</source>
        <translation>pas d’espace avant ، ؛ ؟ .&#xa0;:&#xa0;! et une espace après</translation>
    </message>
    <message>
        <source>« » in place of straight quotes</source>
        <translation>«&#xa0;» à la place des guillemets droits</translation>
    </message>
    <message>
        <source>Arabic-Indic and ASCII digits in Persian text as Persian digits</source>
        <translation>chiffres indo-arabes orientaux et ASCII du texte persan en chiffres persans</translation>
    </message>
</context>
<context>
    <name>PhysicalTyping</name>
    <message>
        <source>Typing</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Next	%1</source>
        <translation>Suivant	%1</translation>
    </message>
</context>
<context>
    <name>RememberTools</name>
    <message>
        <source>Recent te&amp;xts</source>
        <translation>Te&amp;xtes récents</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Effacer l’historique</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>L’historique n’a pas pu être écrit dans %1.</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <source>Text, LF line ends (*.txt)</source>
        <translation>Texte, fins de ligne LF (*.txt)</translation>
    </message>
    <message>
        <source>Text, CR LF line ends, for Windows (*.txt)</source>
        <translation>Texte, fins de ligne CR LF, pour Windows (*.txt)</translation>
    </message>
    <message>
        <source>Save the text</source>
        <translation>Enregistrer le texte</translation>
    </message>
    <message>
        <source>The text could not be saved: %1</source>
        <translation>Le texte n’a pas pu être enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Open a text</source>
        <translation>Ouvrir un texte</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open a large file</source>
        <translation>Ouvrir un gros fichier</translation>
    </message>
    <message>
        <source>%1 is %2 MB. Opening it may take a while. Open it anyway?</source>
        <translation>%1 fait %2 Mo. L’ouvrir peut prendre un moment. L’ouvrir quand même&#xa0;?</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1 n’a pas pu être ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <source>Not UTF-8</source>
        <translation>Pas en UTF-8</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text. It may be in the older Arabic Windows encoding (Windows-1256). Open it as Windows-1256?</source>
        <translation>%1 n’est pas un texte UTF-8. Il est peut-être dans l’ancien encodage arabe de Windows (Windows-1256). L’ouvrir en Windows-1256&#xa0;?</translation>
    </message>
    <message>
        <source>Open as Windows-1256</source>
        <translation>Ouvrir en Windows-1256</translation>
    </message>
    <message>
        <source>%1 could not be read as text.</source>
        <translation>%1 n’a pas pu être lu comme du texte.</translation>
    </message>
    <message>
        <source>Zarnab</source>
        <translation>Zarnab</translation>
    </message>
    <message>
        <source>Not a text file</source>
        <translation>Pas un fichier texte</translation>
    </message>
    <message>
        <source>%1 looks like a binary file (a program, a picture, an archive...), not text. Opening it would fill the field with unreadable characters. Open it anyway?</source>
        <translation>%1 semble être un fichier binaire (un programme, une image, une archive…), pas du texte. L’ouvrir remplirait le champ de caractères illisibles. L’ouvrir quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Open anyway</source>
        <translation>Ouvrir quand même</translation>
    </message>
    <message>
        <source>The text cannot be kept</source>
        <translation>Le texte ne peut pas être gardé</translation>
    </message>
    <message>
        <source>Neither the history nor the draft could be written in %1, so the text would be lost when the window closes. Save it elsewhere first?</source>
        <translation>Ni l’historique ni le brouillon n’ont pu être écrits dans %1 : le texte serait perdu à la fermeture de la fenêtre. L’enregistrer d’abord ailleurs ?</translation>
    </message>
    <message>
        <source>Save elsewhere…</source>
        <translation>Enregistrer ailleurs…</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Fermer quand même</translation>
    </message>
    <message numerus="yes">
        <source>This recent text was damaged on the disk: only the part that could be read is put back (%n character(s)).</source>
        <translation>
            <numerusform>Ce texte récent était endommagé sur le disque : seule la partie lisible est remise (%Ln caractère).</numerusform>
            <numerusform>Ce texte récent était endommagé sur le disque : seule la partie lisible est remise (%Ln caractères).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanHighlight</name>
    <message>
        <source>Scanning highlight</source>
        <translation>Cadre du parcours</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Scanning</source>
        <translation>Parcours des touches</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>One switch (%1 or a click)</source>
        <translation>Un contacteur (%1 ou un clic)</translation>
    </message>
    <message>
        <source>Two switches (%1 moves, %2 chooses)</source>
        <translation>Deux contacteurs (%1 avance, %2 choisit)</translation>
    </message>
    <message>
        <source>Pace with one switch</source>
        <translation>Rythme avec un contacteur</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>SendText</name>
    <message>
        <source>Text too long</source>
        <translation>Texte trop long</translation>
    </message>
    <message>
        <source>The text is too long to hand to the browser: its %1 characters make an address of %2 characters, and the browser takes at most %3.</source>
        <translation>Le texte est trop long pour être transmis au navigateur&#xa0;: ses %1 caractères forment une adresse de %2 caractères, et le navigateur en accepte au plus %3.</translation>
    </message>
    <message>
        <source>Send the %1 selected characters instead?</source>
        <translation>Envoyer plutôt les %1 caractères sélectionnés&#xa0;?</translation>
    </message>
    <message>
        <source>Send the selection</source>
        <translation>Envoyer la sélection</translation>
    </message>
    <message>
        <source>Select a part of it to send that part alone.</source>
        <translation>Sélectionnez-en une partie pour n’envoyer que celle-ci.</translation>
    </message>
    <message>
        <source>The selection, too, is too long to hand to the browser.</source>
        <translation>La sélection, elle aussi, est trop longue pour être transmise au navigateur.</translation>
    </message>
</context>
<context>
    <name>SetAsideNotes</name>
    <message>
        <source>%1 was damaged (%2). A copy of it was kept as %3; what could be read of it is used.</source>
        <translation>%1 était endommagé (%2). Une copie en a été gardée sous %3&#xa0;; ce qui a pu en être lu est utilisé.</translation>
    </message>
    <message>
        <source>%1 is damaged (%2) and could not be set aside; it is not used.</source>
        <translation>%1 est endommagé (%2) et n’a pas pu être mis de côté&#xa0;; il n’est pas utilisé.</translation>
    </message>
    <message>
        <source>%1 was damaged (%2). It was kept aside as %3 and a new one is started.</source>
        <translation>%1 était endommagé (%2). Il a été mis de côté sous %3 et un nouveau fichier est créé.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>not a settings file</source>
        <translation>pas un fichier de réglages</translation>
    </message>
    <message>
        <source>the file or its folder cannot be written</source>
        <translation>le fichier ou son dossier ne peut pas être écrit</translation>
    </message>
</context>
<context>
    <name>SettingsFormat</name>
    <message>
        <source>the temporary folder is full</source>
        <translation>le dossier temporaire est plein</translation>
    </message>
</context>
<context>
    <name>SizeChoice</name>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Too large for this screen</source>
        <translation>Trop grand pour cet écran</translation>
    </message>
</context>
<context>
    <name>SlicedInsert</name>
    <message>
        <source>Putting the text in…</source>
        <translation>Insertion du texte…</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>The speech data (espeak-ng-data) is not installed.</source>
        <translation>Les données vocales (espeak-ng-data) ne sont pas installées.</translation>
    </message>
    <message>
        <source>The Arabic and Persian voices of espeak-ng are not installed.</source>
        <translation>Les voix arabe et persane d’espeak-ng ne sont pas installées.</translation>
    </message>
    <message>
        <source>There is no sound device to play the speech on.</source>
        <translation>Aucun périphérique audio pour faire entendre la parole.</translation>
    </message>
    <message>
        <source>eSpeak NG (libespeak-ng1) is not installed.</source>
        <translation>eSpeak NG (libespeak-ng1) n’est pas installé.</translation>
    </message>
</context>
<context>
    <name>SpellingTools</name>
    <message>
        <source>No suggestions</source>
        <translation>Aucune suggestion</translation>
    </message>
    <message>
        <source>Add to dictionary</source>
        <translation>Ajouter au dictionnaire</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Check spelling</source>
        <translation>Vérifier l’orthographe</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>persan</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>arabe</translation>
    </message>
    <message>
        <source>No %1 dictionary: install %2</source>
        <translation>Pas de dictionnaire %1&#xa0;: installez %2</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>standard input could not be read: %1</source>
        <translation>l’entrée standard n’a pas pu être lue : %1</translation>
    </message>
    <message>
        <source>standard input is a folder, not text</source>
        <translation>l’entrée standard est un dossier, pas du texte</translation>
    </message>
    <message>
        <source>standard input is closed</source>
        <translation>l’entrée standard est fermée</translation>
    </message>
    <message>
        <source>standard output could not be written: %1</source>
        <translation>la sortie standard n’a pas pu être écrite : %1</translation>
    </message>
    <message>
        <source>standard output is closed</source>
        <translation>la sortie standard est fermée</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>Le fichier n’est pas un texte UTF-8.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>The file grew too large while it was read.</source>
        <translation>Le fichier est devenu trop grand pendant sa lecture.</translation>
    </message>
    <message>
        <source>The file is too large to open (more than %1 MB).</source>
        <translation>Le fichier est trop grand pour être ouvert (plus de %1 Mo).</translation>
    </message>
</context>
<context>
    <name>TextKeeper</name>
    <message>
        <source>A text kept from the last run was cut short on the disk: what was left of it is first in Recent texts, but its end may be missing.</source>
        <translation>Un texte gardé de la dernière session a été coupé sur le disque : ce qu’il en reste est le premier des Textes récents, mais sa fin peut manquer.</translation>
    </message>
</context>
<context>
    <name>TextSender</name>
    <message>
        <source>Not available: the X server does not offer the XTest extension.</source>
        <translation>Indisponible&#xa0;: le serveur X ne propose pas l’extension XTest.</translation>
    </message>
    <message>
        <source>Not available on this display (%1).</source>
        <translation>Indisponible sur cet affichage (%1).</translation>
    </message>
    <message>
        <source>Not available on Wayland here: Zarnab was built without Wayland&apos;s client library. Copy the text and paste it there instead.</source>
        <translation>Indisponible ici sous Wayland&#xa0;: Zarnab a été compilé sans la bibliothèque cliente de Wayland. Copiez plutôt le texte et collez-le dans l’autre programme.</translation>
    </message>
    <message>
        <source>Not available on Wayland here: this desktop offers programs no virtual keyboard (GNOME and KDE Plasma do not; sway, labwc, Hyprland and wayfire do). Copy the text and paste it there instead.</source>
        <translation>Indisponible ici sous Wayland&#xa0;: ce bureau n’offre aux programmes aucun clavier virtuel (GNOME et KDE Plasma non&#xa0;; sway, labwc, Hyprland et wayfire oui). Copiez plutôt le texte et collez-le dans l’autre programme.</translation>
    </message>
    <message>
        <source>Not available on Wayland here: this desktop does not let programs give the focus back to another program&apos;s window (sway, labwc, Hyprland and wayfire do). Copy the text and paste it there instead.</source>
        <translation>Indisponible ici sous Wayland&#xa0;: ce bureau ne permet pas aux programmes de rendre le focus à la fenêtre d’un autre programme (sway, labwc, Hyprland et wayfire le permettent). Copiez plutôt le texte et collez-le dans l’autre programme.</translation>
    </message>
    <message>
        <source>Not available on Wayland here: the compositor refused Zarnab a virtual keyboard.</source>
        <translation>Indisponible ici sous Wayland&#xa0;: le compositeur a refusé un clavier virtuel à Zarnab.</translation>
    </message>
    <message>
        <source>Not available on Wayland here: Zarnab could not open a connection of its own to the compositor.</source>
        <translation>Indisponible ici sous Wayland&#xa0;: Zarnab n’a pas pu ouvrir sa propre connexion au compositeur.</translation>
    </message>
</context>
<context>
    <name>TextTools</name>
    <message>
        <source>the %1 dictionary could not be loaded</source>
        <translation>le dictionnaire %1 n’a pas pu être chargé</translation>
    </message>
    <message>
        <source>usage: zarnab --candidates fa|ar WORD...</source>
        <translation>usage&#xa0;: zarnab --candidates fa|ar MOT...</translation>
    </message>
    <message>
        <source>unknown language code &quot;%1&quot;: use fa or ar</source>
        <translation>code de langue inconnu «&#xa0;%1&#xa0;»&#xa0;: utilisez fa ou ar</translation>
    </message>
    <message>
        <source>the word is not valid UTF-8</source>
        <translation>le mot n’est pas en UTF-8 valide</translation>
    </message>
    <message>
        <source>standard input is not valid UTF-8</source>
        <translation>l’entrée standard n’est pas en UTF-8 valide</translation>
    </message>
    <message>
        <source>the keyboard layouts could not be compiled (is xkb-data installed?)</source>
        <translation>les dispositions de clavier n’ont pas pu être compilées (xkb-data est-il installé&#xa0;?)</translation>
    </message>
    <message>
        <source>no Persian or Arabic dictionary is installed: install %1 or %2</source>
        <translation>aucun dictionnaire persan ou arabe n’est installé&#xa0;: installez %1 ou %2</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Zarnab did not end normally last time. Your text was kept: it is first in Recent texts, in the menu (%1).</source>
        <translation>Zarnab ne s’est pas terminé normalement la dernière fois. Votre texte a été gardé&#xa0;: il est le premier des Textes récents, dans le menu (%1).</translation>
    </message>
</context>
<context>
    <name>TranslationColumn</name>
    <message>
        <source>French</source>
        <translation>français</translation>
    </message>
    <message>
        <source>English</source>
        <translation>anglais</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>espagnol</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>italien</translation>
    </message>
    <message>
        <source>German</source>
        <translation>allemand</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>turc</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>russe</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>arabe</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>persan</translation>
    </message>
    <message>
        <source>Translate into %1</source>
        <translation>Traduire en %1</translation>
    </message>
    <message>
        <source>Opens a translation of the text into %1 in the web browser</source>
        <translation>Ouvre une traduction du texte en %1 dans le navigateur Web</translation>
    </message>
</context>
<context>
    <name>Transliterator</name>
    <message>
        <source>a line that is not a language, a spelling and a word</source>
        <translation>une ligne qui n’est pas une langue, une graphie et un mot</translation>
    </message>
</context>
<context>
    <name>TypingModes</name>
    <message>
        <source>Latin</source>
        <translation>Latin</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persan</translation>
    </message>
    <message>
        <source>Arabic from Latin</source>
        <translation>Arabe en lettres latines</translation>
    </message>
    <message>
        <source>Persian from Latin</source>
        <translation>Persan en lettres latines</translation>
    </message>
</context>
<context>
    <name>UserFile</name>
    <message>
        <source>larger than %1 MB</source>
        <translation>plus de %1 Mo</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>UTF-8 non valide</translation>
    </message>
    <message>
        <source>not a list of this kind</source>
        <translation>ce n’est pas une liste de ce type</translation>
    </message>
    <message>
        <source>cut off</source>
        <translation>tronqué</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>not a regular file (a device)</source>
        <translation>pas un fichier ordinaire (un périphérique)</translation>
    </message>
    <message>
        <source>not a regular file (a named pipe)</source>
        <translation>pas un fichier ordinaire (un tube nommé)</translation>
    </message>
    <message>
        <source>the file was not opened</source>
        <translation>le fichier n’a pas été ouvert</translation>
    </message>
</context>
<context>
    <name>WordStore</name>
    <message>
        <source>a line that is not a word and a count</source>
        <translation>une ligne qui n’est pas un mot suivi d’un nombre</translation>
    </message>
    <message>
        <source>%1 is being written by another copy of Zarnab</source>
        <translation>%1 est en cours d’écriture par une autre copie de Zarnab</translation>
    </message>
</context>
<context>
    <name>WriteNotes</name>
    <message>
        <source>Could not save %1 in %2: %3.</source>
        <translation>Impossible d’enregistrer %1 dans %2 : %3.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Cannot type into other windows: %1</source>
        <translation>Impossible de taper dans les autres fenêtres&#xa0;: %1</translation>
    </message>
</context>
</TS>
