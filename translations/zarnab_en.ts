<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>BottomBar</name>
    <message>
        <source>Search Facebook</source>
        <translation>Search Facebook</translation>
    </message>
    <message>
        <source>Searches Facebook for the text</source>
        <translation>Searches Facebook for the text</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>Search the web</translation>
    </message>
    <message>
        <source>Searches the web with Google for the text</source>
        <translation>Searches the web with Google for the text</translation>
    </message>
    <message>
        <source>Search YouTube</source>
        <translation>Search YouTube</translation>
    </message>
    <message>
        <source>Searches YouTube for the text</source>
        <translation>Searches YouTube for the text</translation>
    </message>
    <message>
        <source>Shows the About dialog</source>
        <translation>Shows the About dialog</translation>
    </message>
    <message>
        <source>Persian keyboard page</source>
        <translation>Persian keyboard page</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s Persian keyboard page</source>
        <translation>Opens the maker&apos;s Persian keyboard page</translation>
    </message>
</context>
<context>
    <name>CandidateStrip</name>
    <message>
        <source>Spellings of the word being typed</source>
        <translation>Spellings of the word being typed</translation>
    </message>
    <message>
        <source>Writes this spelling (%1)</source>
        <translation>Writes this spelling (%1)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Prints the Arabic-script spellings of each Latin word: one line a word, best first, parted by tabs.</source>
        <translation>Prints the Arabic-script spellings of each Latin word: one line a word, best first, parted by tabs.</translation>
    </message>
    <message>
        <source>Converts standard input typed with the wrong keyboard layout, line by line.</source>
        <translation>Converts standard input typed with the wrong keyboard layout, line by line.</translation>
    </message>
    <message>
        <source>Puts right the letters, half-spaces, spaces and punctuation of the Persian text on standard input.</source>
        <translation>Puts right the letters, half-spaces, spaces and punctuation of the Persian text on standard input.</translation>
    </message>
    <message>
        <source>Zarnab, an on-screen keyboard for writing Arabic and Persian. A text tool reads its words or standard input, writes to standard output and opens no window. The window also takes Qt&apos;s own options, such as -platform NAME, -display DISPLAY and -style STYLE.</source>
        <translation>Zarnab, an on-screen keyboard for writing Arabic and Persian. A text tool reads its words or standard input, writes to standard output and opens no window. The window also takes Qt&apos;s own options, such as -platform NAME, -display DISPLAY and -style STYLE.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Shows the version.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s words in LANGUAGE (fa, ar, fr or en) instead of the one the environment chooses.</source>
        <translation>Shows the program&apos;s words in LANGUAGE (fa, ar, fr or en) instead of the one the environment chooses.</translation>
    </message>
    <message>
        <source>Starts with key clicks typing into the window that has the focus.</source>
        <translation>Starts with key clicks typing into the window that has the focus.</translation>
    </message>
    <message>
        <source>The words for --candidates, the prefixes for --complete.</source>
        <translation>The words for --candidates, the prefixes for --complete.</translation>
    </message>
    <message>
        <source>%1: one text tool at a time</source>
        <translation>%1: one text tool at a time</translation>
    </message>
    <message>
        <source>%1 reads standard input and takes no words</source>
        <translation>%1 reads standard input and takes no words</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unexpected argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Scans the keys for this run, with one switch (Space or a click; the default) or two (Space moves, Return chooses).</source>
        <translation>Scans the keys for this run, with one switch (Space or a click; the default) or two (Space moves, Return chooses).</translation>
    </message>
    <message>
        <source>--scan takes one or two, not &quot;%1&quot;</source>
        <translation>--scan takes one or two, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Starts with click by resting the pointer: a button the pointer rests on is pressed. --dwell=MS rests MS milliseconds (400 to 3000) instead of the time the menu keeps.</source>
        <translation>Starts with click by resting the pointer: a button the pointer rests on is pressed. --dwell=MS rests MS milliseconds (400 to 3000) instead of the time the menu keeps.</translation>
    </message>
    <message>
        <source>--dwell=%1: a time in milliseconds from %2 to %3</source>
        <translation>--dwell=%1: a time in milliseconds from %2 to %3</translation>
    </message>
    <message>
        <source>Prints the completions of each prefix: one line a prefix, parted by spaces. With no prefix, reads queries from standard input, one a line, each the text before the caret (a line ending in a space asks for the next word), and prints the strip&apos;s words for each, best first.</source>
        <translation>Prints the completions of each prefix: one line a prefix, parted by spaces. With no prefix, reads queries from standard input, one a line, each the text before the caret (a line ending in a space asks for the next word), and prints the strip&apos;s words for each, best first.</translation>
    </message>
    <message>
        <source>Prints the keys, one line a key parted by tabs: its name, what it writes (or &lt;delete-back&gt;, &lt;new-line&gt;, &lt;clear&gt;, &lt;select-all&gt;), and its left, top, width and height in the keyboard region at the size the window opens at.</source>
        <translation>Prints the keys, one line a key parted by tabs: its name, what it writes (or &lt;delete-back&gt;, &lt;new-line&gt;, &lt;clear&gt;, &lt;select-all&gt;), and its left, top, width and height in the keyboard region at the size the window opens at.</translation>
    </message>
</context>
<context>
    <name>CompletionStrip</name>
    <message>
        <source>Word completions</source>
        <translation>Word completions</translation>
    </message>
    <message>
        <source>Show word completions</source>
        <translation>Show word completions</translation>
    </message>
    <message>
        <source>Completes the word (%1)</source>
        <translation>Completes the word (%1)</translation>
    </message>
    <message>
        <source>Writes the next word (%1)</source>
        <translation>Writes the next word (%1)</translation>
    </message>
</context>
<context>
    <name>CopyAs</name>
    <message>
        <source>Without vowel marks and tatweel</source>
        <translation>Without vowel marks and tatweel</translation>
    </message>
    <message>
        <source>With Persian letters (%1)</source>
        <translation>With Persian letters (%1)</translation>
    </message>
    <message>
        <source>For left-to-right programs</source>
        <translation>For left-to-right programs</translation>
    </message>
</context>
<context>
    <name>Dictionary</name>
    <message>
        <source>no dictionary found</source>
        <translation>no dictionary found</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>cannot read %1</translation>
    </message>
    <message>
        <source>%1 declares an encoding this build cannot read: %2</source>
        <translation>%1 declares an encoding this build cannot read: %2</translation>
    </message>
    <message>
        <source>%1 is not in its declared encoding %2</source>
        <translation>%1 is not in its declared encoding %2</translation>
    </message>
    <message>
        <source>%1 holds no words</source>
        <translation>%1 holds no words</translation>
    </message>
    <message>
        <source>%1 changed while it was read</source>
        <translation>%1 changed while it was read</translation>
    </message>
</context>
<context>
    <name>DictionaryService</name>
    <message>
        <source>No %1 dictionary: install %2</source>
        <translation>No %1 dictionary: install %2</translation>
    </message>
</context>
<context>
    <name>Draft</name>
    <message>
        <source>not UTF-8 text</source>
        <translation>not UTF-8 text</translation>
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
        <translation>Click by resting the pointer</translation>
    </message>
    <message>
        <source>A button the pointer rests on is pressed, as a click would</source>
        <translation>A button the pointer rests on is pressed, as a click would</translation>
    </message>
    <message>
        <source>Resting time</source>
        <translation>Resting time</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
</context>
<context>
    <name>DwellRing</name>
    <message>
        <source>Time left before the press</source>
        <translation>Time left before the press</translation>
    </message>
</context>
<context>
    <name>EngineOffer</name>
    <message>
        <source>Zarnab types into every program, GNOME&apos;s and KDE&apos;s on Wayland too, through its input method &quot;Persian (Zarnab)&quot; or &quot;Arabic (Zarnab)&quot;, which is not active now. Add it to your input sources (GNOME: Settings, Keyboard; KDE and others: IBus Preferences, Input Method), then choose it in the program you type into.</source>
        <translation>Zarnab types into every program, GNOME&apos;s and KDE&apos;s on Wayland too, through its input method &quot;Persian (Zarnab)&quot; or &quot;Arabic (Zarnab)&quot;, which is not active now. Add it to your input sources (GNOME: Settings, Keyboard; KDE and others: IBus Preferences, Input Method), then choose it in the program you type into.</translation>
    </message>
    <message>
        <source>Add &quot;Persian (Zarnab)&quot; to GNOME&apos;s input sources now?</source>
        <translation>Add &quot;Persian (Zarnab)&quot; to GNOME&apos;s input sources now?</translation>
    </message>
    <message>
        <source>GNOME&apos;s input sources could not be read: nothing was changed.</source>
        <translation>GNOME&apos;s input sources could not be read: nothing was changed.</translation>
    </message>
</context>
<context>
    <name>FieldMenu</name>
    <message>
        <source>Copy as</source>
        <translation>Copy as</translation>
    </message>
    <message>
        <source>Show invisible characters</source>
        <translation>Show invisible characters</translation>
    </message>
</context>
<context>
    <name>FieldTools</name>
    <message>
        <source>Composed text</source>
        <translation>Composed text</translation>
    </message>
    <message>
        <source>The text being composed; keys add to its end</source>
        <translation>The text being composed; keys add to its end</translation>
    </message>
</context>
<context>
    <name>FixPreview</name>
    <message>
        <source>Fix Persian text</source>
        <translation>Fix Persian text</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>After</source>
        <translation>After</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Why</translation>
    </message>
    <message>
        <source>Also write digits as Persian digits</source>
        <translation>Also write digits as Persian digits</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Nothing to fix.</source>
        <translation>Nothing to fix.</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will be made:</source>
        <translation>
            <numerusform>%n change will be made:</numerusform>
            <numerusform>%n changes will be made:</numerusform>
        </translation>
    </message>
    <message>
        <source>Fix Persian text...</source>
        <translation>Fix Persian text...</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>not a list of texts</source>
        <translation>not a list of texts</translation>
    </message>
    <message>
        <source>%1 of the %2 characters of a recent text, or not the same text</source>
        <translation>%1 of the %2 characters of a recent text, or not the same text</translation>
    </message>
    <message>
        <source>(damaged, only its start) %1</source>
        <translation>(damaged, only its start) %1</translation>
    </message>
</context>
<context>
    <name>IBusTextSender</name>
    <message>
        <source>IBus stopped: the last key was not typed. Start IBus again to type through it.</source>
        <translation>IBus stopped: the last key was not typed. Start IBus again to type through it.</translation>
    </message>
    <message>
        <source>On this desktop Zarnab types into others through Xwayland: start it again with --type-into-others, and it keeps the focus where you type.</source>
        <translation>On this desktop Zarnab types into others through Xwayland: start it again with --type-into-others, and it keeps the focus where you type.</translation>
    </message>
</context>
<context>
    <name>KeyDescription</name>
    <message>
        <source>Delete back</source>
        <translation>Delete back</translation>
    </message>
    <message>
        <source>Deletes the character before the caret, or the selection</source>
        <translation>Deletes the character before the caret, or the selection</translation>
    </message>
    <message>
        <source>New line</source>
        <translation>New line</translation>
    </message>
    <message>
        <source>Starts a new line at the caret</source>
        <translation>Starts a new line at the caret</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Clears the whole text</source>
        <translation>Clears the whole text</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Selects the whole text, ready to copy</source>
        <translation>Selects the whole text, ready to copy</translation>
    </message>
    <message numerus="yes">
        <source>%n character(s)</source>
        <translation>
            <numerusform>%n character</numerusform>
            <numerusform>%n characters</numerusform>
        </translation>
    </message>
    <message>
        <source>Appends the phrase, %1</source>
        <translation>Appends the phrase, %1</translation>
    </message>
    <message>
        <source>Appends %1</source>
        <translation>Appends %1</translation>
    </message>
    <message>
        <source>%1; the key shows %2</source>
        <translation>%1; the key shows %2</translation>
    </message>
    <message>
        <source>(the key shows %1)</source>
        <translation>(the key shows %1)</translation>
    </message>
</context>
<context>
    <name>KeyLending</name>
    <message>
        <source>Zarnab could not put back the keys it lent to characters: the X server did not take the change. They stay noted, and the next start of Zarnab puts them back.</source>
        <translation>Zarnab could not put back the keys it lent to characters: the X server did not take the change. They stay noted, and the next start of Zarnab puts them back.</translation>
    </message>
</context>
<context>
    <name>KeyMap</name>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Show the physical keys on the keys</source>
        <translation>Show the physical keys on the keys</translation>
    </message>
    <message>
        <source>In Arabic and Persian mode, each key shows the physical key that types it</source>
        <translation>In Arabic and Persian mode, each key shows the physical key that types it</translation>
    </message>
</context>
<context>
    <name>KeyTags</name>
    <message>
        <source>Physical keys on the keys</source>
        <translation>Physical keys on the keys</translation>
    </message>
</context>
<context>
    <name>KeyVariants</name>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Zero-width non-joiner</source>
        <translation>Zero-width non-joiner</translation>
    </message>
    <message>
        <source>Zero-width joiner</source>
        <translation>Zero-width joiner</translation>
    </message>
    <message>
        <source>No-break space</source>
        <translation>No-break space</translation>
    </message>
    <message>
        <source>Narrow no-break space</source>
        <translation>Narrow no-break space</translation>
    </message>
    <message>
        <source>SP</source>
        <comment>face of the space variant</comment>
        <translation>SP</translation>
    </message>
    <message>
        <source>ZWNJ</source>
        <comment>face of the zero-width non-joiner variant</comment>
        <translation>ZWNJ</translation>
    </message>
    <message>
        <source>ZWJ</source>
        <comment>face of the zero-width joiner variant</comment>
        <translation>ZWJ</translation>
    </message>
    <message>
        <source>NBSP</source>
        <comment>face of the no-break space variant</comment>
        <translation>NBSP</translation>
    </message>
    <message>
        <source>NNBSP</source>
        <comment>face of the narrow no-break space variant</comment>
        <translation>NNBSP</translation>
    </message>
</context>
<context>
    <name>LatinSpelling</name>
    <message>
        <source>Loading the dictionary...</source>
        <translation>Loading the dictionary...</translation>
    </message>
    <message>
        <source>No dictionary: letter by letter only</source>
        <translation>No dictionary: letter by letter only</translation>
    </message>
</context>
<context>
    <name>LayoutFixCommand</name>
    <message>
        <source>Fix keyboard layout</source>
        <translation>Fix keyboard layout</translation>
    </message>
    <message>
        <source>Converts the selection, or the last word, typed with the wrong keyboard layout</source>
        <translation>Converts the selection, or the last word, typed with the wrong keyboard layout</translation>
    </message>
    <message>
        <source>The keyboard layouts could not be loaded (is xkb-data installed?).</source>
        <translation>The keyboard layouts could not be loaded (is xkb-data installed?).</translation>
    </message>
    <message>
        <source>No dictionary can tell which layout was meant. Convert to:</source>
        <translation>No dictionary can tell which layout was meant. Convert to:</translation>
    </message>
    <message>
        <source>Loading the dictionaries: the text is converted when they are ready.</source>
        <translation>Loading the dictionaries: the text is converted when they are ready.</translation>
    </message>
    <message>
        <source>Not converted: the words were changed while the dictionaries loaded.</source>
        <translation>Not converted: the words were changed while the dictionaries loaded.</translation>
    </message>
</context>
<context>
    <name>LentKeyNotes</name>
    <message>
        <source>Zarnab cannot note the keys it lends in %1 (%2). If it is killed now, those keys stay changed until you load your layout again.</source>
        <translation>Zarnab cannot note the keys it lends in %1 (%2). If it is killed now, those keys stay changed until you load your layout again.</translation>
    </message>
    <message>
        <source>lines that are not as Zarnab writes them</source>
        <translation>lines that are not as Zarnab writes them</translation>
    </message>
    <message>
        <source>Zarnab cannot check whether the keys noted in %1 are still lent (%2): they are left as they are, and stay changed until you load your layout again.</source>
        <translation>Zarnab cannot check whether the keys noted in %1 are still lent (%2): they are left as they are, and stay changed until you load your layout again.</translation>
    </message>
</context>
<context>
    <name>ListenTool</name>
    <message>
        <source>Listen</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Finding out whether speech can be heard…</source>
        <translation>Finding out whether speech can be heard…</translation>
    </message>
    <message>
        <source>Read the selection, or the whole text, aloud (%1)</source>
        <translation>Read the selection, or the whole text, aloud (%1)</translation>
    </message>
    <message>
        <source>Stop listening</source>
        <translation>Stop listening</translation>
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
        <translation>Texts and files, typing, other programs, view</translation>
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
        <translation>Typing on the physical keyboard: %1 switches</translation>
    </message>
    <message>
        <source>Typing (%1):</source>
        <translation>Typing (%1):</translation>
    </message>
    <message>
        <source>Typing modes</source>
        <translation>Typing modes</translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Close the notice</source>
        <translation>Close the notice</translation>
    </message>
    <message>
        <source>Close (%1)</source>
        <translation>Close (%1)</translation>
    </message>
</context>
<context>
    <name>OtherTyping</name>
    <message>
        <source>Could not paste: the previous window did not take the focus.</source>
        <translation>Could not paste: the previous window did not take the focus.</translation>
    </message>
    <message>
        <source>Nothing typed: click into the other program&apos;s window first.</source>
        <translation>Nothing typed: click into the other program&apos;s window first.</translation>
    </message>
    <message>
        <source>Nothing typed: release %1, %2, %3 and the other modifier keys first.</source>
        <translation>Nothing typed: release %1, %2, %3 and the other modifier keys first.</translation>
    </message>
    <message>
        <source>Nothing typed: the character could not be sent.</source>
        <translation>Nothing typed: the character could not be sent.</translation>
    </message>
    <message>
        <source>No other window has been active yet.</source>
        <translation>No other window has been active yet.</translation>
    </message>
    <message>
        <source>Type into other windows</source>
        <translation>Type into other windows</translation>
    </message>
    <message>
        <source>Key clicks type into the window that has the focus</source>
        <translation>Key clicks type into the window that has the focus</translation>
    </message>
    <message>
        <source>Paste into the previous window</source>
        <translation>Paste into the previous window</translation>
    </message>
    <message>
        <source>For terminals and other programs that paste with %1</source>
        <translation>For terminals and other programs that paste with %1</translation>
    </message>
    <message>
        <source>Type into others</source>
        <translation>Type into others</translation>
    </message>
    <message>
        <source>Paste there</source>
        <translation>Paste there</translation>
    </message>
    <message>
        <source>Paste into the previous window (%1)</source>
        <translation>Paste into the previous window (%1)</translation>
    </message>
    <message>
        <source>Paste &amp;into the previous window with %1</source>
        <translation>Paste &amp;into the previous window with %1</translation>
    </message>
</context>
<context>
    <name>PersianFixer</name>
    <message>
        <source>ي and ى become ی, ك becomes ک</source>
        <translation>ي and ى become ی, ك becomes ک</translation>
    </message>
    <message>
        <source>a ZWNJ after می and نمی and before ها, های, تر, ترین, ام, ای</source>
        <translation>a ZWNJ after می and نمی and before ها, های, تر, ترین, ام, ای</translation>
    </message>
    <message>
        <source>no doubled spaces or ZWNJs; no ZWNJ beside a space or after a non-joining letter</source>
        <translation>no doubled spaces or ZWNJs; no ZWNJ beside a space or after a non-joining letter</translation>
    </message>
    <message>
        <source>no space before ، ؛ ؟ . : ! and one space after</source>
        <translation>no space before ، ؛ ؟ . : ! and one space after</translation>
    </message>
    <message>
        <source>« » in place of straight quotes</source>
        <translation>« » in place of straight quotes</translation>
    </message>
    <message>
        <source>Arabic-Indic and ASCII digits in Persian text as Persian digits</source>
        <translation>Arabic-Indic and ASCII digits in Persian text as Persian digits</translation>
    </message>
</context>
<context>
    <name>PhysicalTyping</name>
    <message>
        <source>Typing</source>
        <translation>Typing</translation>
    </message>
    <message>
        <source>Next	%1</source>
        <translation>Next	%1</translation>
    </message>
</context>
<context>
    <name>RememberTools</name>
    <message>
        <source>Recent te&amp;xts</source>
        <translation>Recent te&amp;xts</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Clear history</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>The history could not be written to %1.</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Text, LF line ends (*.txt)</source>
        <translation>Text, LF line ends (*.txt)</translation>
    </message>
    <message>
        <source>Text, CR LF line ends, for Windows (*.txt)</source>
        <translation>Text, CR LF line ends, for Windows (*.txt)</translation>
    </message>
    <message>
        <source>Save the text</source>
        <translation>Save the text</translation>
    </message>
    <message>
        <source>The text could not be saved: %1</source>
        <translation>The text could not be saved: %1</translation>
    </message>
    <message>
        <source>Open a text</source>
        <translation>Open a text</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Open a large file</source>
        <translation>Open a large file</translation>
    </message>
    <message>
        <source>%1 is %2 MB. Opening it may take a while. Open it anyway?</source>
        <translation>%1 is %2 MB. Opening it may take a while. Open it anyway?</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1 could not be opened: %2</translation>
    </message>
    <message>
        <source>Not UTF-8</source>
        <translation>Not UTF-8</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text. It may be in the older Arabic Windows encoding (Windows-1256). Open it as Windows-1256?</source>
        <translation>%1 is not UTF-8 text. It may be in the older Arabic Windows encoding (Windows-1256). Open it as Windows-1256?</translation>
    </message>
    <message>
        <source>Open as Windows-1256</source>
        <translation>Open as Windows-1256</translation>
    </message>
    <message>
        <source>%1 could not be read as text.</source>
        <translation>%1 could not be read as text.</translation>
    </message>
    <message>
        <source>Zarnab</source>
        <translation>Zarnab</translation>
    </message>
    <message>
        <source>Not a text file</source>
        <translation>Not a text file</translation>
    </message>
    <message>
        <source>%1 looks like a binary file (a program, a picture, an archive...), not text. Opening it would fill the field with unreadable characters. Open it anyway?</source>
        <translation>%1 looks like a binary file (a program, a picture, an archive...), not text. Opening it would fill the field with unreadable characters. Open it anyway?</translation>
    </message>
    <message>
        <source>Open anyway</source>
        <translation>Open anyway</translation>
    </message>
    <message>
        <source>The text cannot be kept</source>
        <translation>The text cannot be kept</translation>
    </message>
    <message>
        <source>Neither the history nor the draft could be written in %1, so the text would be lost when the window closes. Save it elsewhere first?</source>
        <translation>Neither the history nor the draft could be written in %1, so the text would be lost when the window closes. Save it elsewhere first?</translation>
    </message>
    <message>
        <source>Save elsewhere…</source>
        <translation>Save elsewhere…</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Close anyway</translation>
    </message>
    <message numerus="yes">
        <source>This recent text was damaged on the disk: only the part that could be read is put back (%n character(s)).</source>
        <translation>
            <numerusform>This recent text was damaged on the disk: only the part that could be read is put back (%n character).</numerusform>
            <numerusform>This recent text was damaged on the disk: only the part that could be read is put back (%n characters).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanHighlight</name>
    <message>
        <source>Scanning highlight</source>
        <translation>Scanning highlight</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Scanning</source>
        <translation>Scanning</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>One switch (%1 or a click)</source>
        <translation>One switch (%1 or a click)</translation>
    </message>
    <message>
        <source>Two switches (%1 moves, %2 chooses)</source>
        <translation>Two switches (%1 moves, %2 chooses)</translation>
    </message>
    <message>
        <source>Pace with one switch</source>
        <translation>Pace with one switch</translation>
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
        <translation>Text too long</translation>
    </message>
    <message>
        <source>The text is too long to hand to the browser: its %1 characters make an address of %2 characters, and the browser takes at most %3.</source>
        <translation>The text is too long to hand to the browser: its %1 characters make an address of %2 characters, and the browser takes at most %3.</translation>
    </message>
    <message>
        <source>Send the %1 selected characters instead?</source>
        <translation>Send the %1 selected characters instead?</translation>
    </message>
    <message>
        <source>Send the selection</source>
        <translation>Send the selection</translation>
    </message>
    <message>
        <source>Select a part of it to send that part alone.</source>
        <translation>Select a part of it to send that part alone.</translation>
    </message>
    <message>
        <source>The selection, too, is too long to hand to the browser.</source>
        <translation>The selection, too, is too long to hand to the browser.</translation>
    </message>
</context>
<context>
    <name>SetAsideNotes</name>
    <message>
        <source>%1 was damaged (%2). A copy of it was kept as %3; what could be read of it is used.</source>
        <translation>%1 was damaged (%2). A copy of it was kept as %3; what could be read of it is used.</translation>
    </message>
    <message>
        <source>%1 is damaged (%2) and could not be set aside; it is not used.</source>
        <translation>%1 is damaged (%2) and could not be set aside; it is not used.</translation>
    </message>
    <message>
        <source>%1 was damaged (%2). It was kept aside as %3 and a new one is started.</source>
        <translation>%1 was damaged (%2). It was kept aside as %3 and a new one is started.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>not a settings file</source>
        <translation>not a settings file</translation>
    </message>
    <message>
        <source>the file or its folder cannot be written</source>
        <translation>the file or its folder cannot be written</translation>
    </message>
</context>
<context>
    <name>SettingsFormat</name>
    <message>
        <source>the temporary folder is full</source>
        <translation>the temporary folder is full</translation>
    </message>
</context>
<context>
    <name>SizeChoice</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Too large for this screen</source>
        <translation>Too large for this screen</translation>
    </message>
</context>
<context>
    <name>SlicedInsert</name>
    <message>
        <source>Putting the text in…</source>
        <translation>Putting the text in…</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>The speech data (espeak-ng-data) is not installed.</source>
        <translation>The speech data (espeak-ng-data) is not installed.</translation>
    </message>
    <message>
        <source>The Arabic and Persian voices of espeak-ng are not installed.</source>
        <translation>The Arabic and Persian voices of espeak-ng are not installed.</translation>
    </message>
    <message>
        <source>There is no sound device to play the speech on.</source>
        <translation>There is no sound device to play the speech on.</translation>
    </message>
    <message>
        <source>eSpeak NG (libespeak-ng1) is not installed.</source>
        <translation>eSpeak NG (libespeak-ng1) is not installed.</translation>
    </message>
</context>
<context>
    <name>SpellingTools</name>
    <message>
        <source>No suggestions</source>
        <translation>No suggestions</translation>
    </message>
    <message>
        <source>Add to dictionary</source>
        <translation>Add to dictionary</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Check spelling</source>
        <translation>Check spelling</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persian</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>No %1 dictionary: install %2</source>
        <translation>No %1 dictionary: install %2</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>standard input could not be read: %1</source>
        <translation>standard input could not be read: %1</translation>
    </message>
    <message>
        <source>standard input is a folder, not text</source>
        <translation>standard input is a folder, not text</translation>
    </message>
    <message>
        <source>standard input is closed</source>
        <translation>standard input is closed</translation>
    </message>
    <message>
        <source>standard output could not be written: %1</source>
        <translation>standard output could not be written: %1</translation>
    </message>
    <message>
        <source>standard output is closed</source>
        <translation>standard output is closed</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>The file is not UTF-8 text.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>The file grew too large while it was read.</source>
        <translation>The file grew too large while it was read.</translation>
    </message>
    <message>
        <source>The file is too large to open (more than %1 MB).</source>
        <translation>The file is too large to open (more than %1 MB).</translation>
    </message>
</context>
<context>
    <name>TextKeeper</name>
    <message>
        <source>A text kept from the last run was cut short on the disk: what was left of it is first in Recent texts, but its end may be missing.</source>
        <translation>A text kept from the last run was cut short on the disk: what was left of it is first in Recent texts, but its end may be missing.</translation>
    </message>
</context>
<context>
    <name>TextSender</name>
    <message>
        <source>Not available: the X server does not offer the XTest extension.</source>
        <translation>Not available: the X server does not offer the XTest extension.</translation>
    </message>
    <message>
        <source>Not available on this display (%1).</source>
        <translation>Not available on this display (%1).</translation>
    </message>
    <message>
        <source>Not available on Wayland here: Zarnab was built without Wayland&apos;s client library. Copy the text and paste it there instead.</source>
        <translation>Not available on Wayland here: Zarnab was built without Wayland&apos;s client library. Copy the text and paste it there instead.</translation>
    </message>
    <message>
        <source>Not available on Wayland here: this desktop offers programs no virtual keyboard (GNOME and KDE Plasma do not; sway, labwc, Hyprland and wayfire do). Copy the text and paste it there instead.</source>
        <translation>Not available on Wayland here: this desktop offers programs no virtual keyboard (GNOME and KDE Plasma do not; sway, labwc, Hyprland and wayfire do). Copy the text and paste it there instead.</translation>
    </message>
    <message>
        <source>Not available on Wayland here: this desktop does not let programs give the focus back to another program&apos;s window (sway, labwc, Hyprland and wayfire do). Copy the text and paste it there instead.</source>
        <translation>Not available on Wayland here: this desktop does not let programs give the focus back to another program&apos;s window (sway, labwc, Hyprland and wayfire do). Copy the text and paste it there instead.</translation>
    </message>
    <message>
        <source>Not available on Wayland here: the compositor refused Zarnab a virtual keyboard.</source>
        <translation>Not available on Wayland here: the compositor refused Zarnab a virtual keyboard.</translation>
    </message>
    <message>
        <source>Not available on Wayland here: Zarnab could not open a connection of its own to the compositor.</source>
        <translation>Not available on Wayland here: Zarnab could not open a connection of its own to the compositor.</translation>
    </message>
</context>
<context>
    <name>TextTools</name>
    <message>
        <source>the %1 dictionary could not be loaded</source>
        <translation>the %1 dictionary could not be loaded</translation>
    </message>
    <message>
        <source>usage: zarnab --candidates fa|ar WORD...</source>
        <translation>usage: zarnab --candidates fa|ar WORD...</translation>
    </message>
    <message>
        <source>unknown language code &quot;%1&quot;: use fa or ar</source>
        <translation>unknown language code &quot;%1&quot;: use fa or ar</translation>
    </message>
    <message>
        <source>the word is not valid UTF-8</source>
        <translation>the word is not valid UTF-8</translation>
    </message>
    <message>
        <source>standard input is not valid UTF-8</source>
        <translation>standard input is not valid UTF-8</translation>
    </message>
    <message>
        <source>the keyboard layouts could not be compiled (is xkb-data installed?)</source>
        <translation>the keyboard layouts could not be compiled (is xkb-data installed?)</translation>
    </message>
    <message>
        <source>no Persian or Arabic dictionary is installed: install %1 or %2</source>
        <translation>no Persian or Arabic dictionary is installed: install %1 or %2</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Zarnab did not end normally last time. Your text was kept: it is first in Recent texts, in the menu (%1).</source>
        <translation>Zarnab did not end normally last time. Your text was kept: it is first in Recent texts, in the menu (%1).</translation>
    </message>
</context>
<context>
    <name>TranslationColumn</name>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turkish</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persian</translation>
    </message>
    <message>
        <source>Translate into %1</source>
        <translation>Translate into %1</translation>
    </message>
    <message>
        <source>Opens a translation of the text into %1 in the web browser</source>
        <translation>Opens a translation of the text into %1 in the web browser</translation>
    </message>
</context>
<context>
    <name>Transliterator</name>
    <message>
        <source>a line that is not a language, a spelling and a word</source>
        <translation>a line that is not a language, a spelling and a word</translation>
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
        <translation>Arabic</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persian</translation>
    </message>
    <message>
        <source>Arabic from Latin</source>
        <translation>Arabic from Latin</translation>
    </message>
    <message>
        <source>Persian from Latin</source>
        <translation>Persian from Latin</translation>
    </message>
</context>
<context>
    <name>UserFile</name>
    <message>
        <source>larger than %1 MB</source>
        <translation>larger than %1 MB</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>not valid UTF-8</translation>
    </message>
    <message>
        <source>not a list of this kind</source>
        <translation>not a list of this kind</translation>
    </message>
    <message>
        <source>cut off</source>
        <translation>cut off</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>a folder, not a file</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>not a regular file (a device)</source>
        <translation>not a regular file (a device)</translation>
    </message>
    <message>
        <source>not a regular file (a named pipe)</source>
        <translation>not a regular file (a named pipe)</translation>
    </message>
    <message>
        <source>the file was not opened</source>
        <translation>the file was not opened</translation>
    </message>
</context>
<context>
    <name>WordStore</name>
    <message>
        <source>a line that is not a word and a count</source>
        <translation>a line that is not a word and a count</translation>
    </message>
    <message>
        <source>%1 is being written by another copy of Zarnab</source>
        <translation>%1 is being written by another copy of Zarnab</translation>
    </message>
</context>
<context>
    <name>WriteNotes</name>
    <message>
        <source>Could not save %1 in %2: %3.</source>
        <translation>Could not save %1 in %2: %3.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Cannot type into other windows: %1</source>
        <translation>Cannot type into other windows: %1</translation>
    </message>
</context>
</TS>
