<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
<context>
    <name>BottomBar</name>
    <message>
        <source>Search Facebook</source>
        <translation>جست‌وجو در فیس‌بوک</translation>
    </message>
    <message>
        <source>Searches Facebook for the text</source>
        <translation>متن را در فیس‌بوک جست‌وجو می‌کند</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>جست‌وجو در وب</translation>
    </message>
    <message>
        <source>Searches the web with Google for the text</source>
        <translation>متن را با گوگل در وب جست‌وجو می‌کند</translation>
    </message>
    <message>
        <source>Search YouTube</source>
        <translation>جست‌وجو در یوتیوب</translation>
    </message>
    <message>
        <source>Searches YouTube for the text</source>
        <translation>متن را در یوتیوب جست‌وجو می‌کند</translation>
    </message>
    <message>
        <source>Shows the About dialog</source>
        <translation>اطلاعات برنامه را نشان می‌دهد</translation>
    </message>
    <message>
        <source>Persian keyboard page</source>
        <translation>صفحه‌کلید فارسی در وب</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s Persian keyboard page</source>
        <translation>صفحه‌کلید فارسی را در وب‌سایت سازنده باز می‌کند</translation>
    </message>
</context>
<context>
    <name>CandidateStrip</name>
    <message>
        <source>Spellings of the word being typed</source>
        <translation>نگارش‌های ممکن واژهٔ در حال تایپ</translation>
    </message>
    <message>
        <source>Writes this spelling (%1)</source>
        <translation>این نگارش را می‌نویسد (%1)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Prints the Arabic-script spellings of each Latin word: one line a word, best first, parted by tabs.</source>
        <translation>نگارش‌های هر واژهٔ لاتین را به خط عربی می‌نویسد: هر واژه در یک سطر، بهترین نخست، جداشده با تب.</translation>
    </message>
    <message>
        <source>Converts standard input typed with the wrong keyboard layout, line by line.</source>
        <translation>متنی را که در ورودی استاندارد با چیدمان نادرست صفحه‌کلید تایپ شده است، سطر به سطر تبدیل می‌کند.</translation>
    </message>
    <message>
        <source>Puts right the letters, half-spaces, spaces and punctuation of the Persian text on standard input.</source>
        <translation>حروف، نیم‌فاصله‌ها، فاصله‌ها و نشانه‌گذاری متن فارسیِ ورودی استاندارد را درست می‌کند.</translation>
    </message>
    <message>
        <source>Zarnab, an on-screen keyboard for writing Arabic and Persian. A text tool reads its words or standard input, writes to standard output and opens no window. The window also takes Qt&apos;s own options, such as -platform NAME, -display DISPLAY and -style STYLE.</source>
        <translation>زرنب، صفحه‌کلیدی روی صفحه برای نوشتن عربی و فارسی. ابزارهای متنی واژه‌های خود یا ورودی استاندارد را می‌خوانند، در خروجی استاندارد می‌نویسند و پنجره‌ای باز نمی‌کنند. پنجره گزینه‌های خود Qt را هم می‌پذیرد، مانند -platform NAME، -display DISPLAY و -style STYLE.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>همین راهنما را نشان می‌دهد.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>نسخهٔ برنامه را نشان می‌دهد.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s words in LANGUAGE (fa, ar, fr or en) instead of the one the environment chooses.</source>
        <translation>واژه‌های برنامه را به جای زبانی که محیط برمی‌گزیند، به زبان LANGUAGE (fa، ar، fr یا en) نشان می‌دهد.</translation>
    </message>
    <message>
        <source>Starts with key clicks typing into the window that has the focus.</source>
        <translation>برنامه را در حالتی آغاز می‌کند که کلیک روی کلیدها در پنجرهٔ فعال تایپ کند.</translation>
    </message>
    <message>
        <source>The words for --candidates, the prefixes for --complete.</source>
        <translation>واژه‌ها برای --candidates، پیشوندها برای --complete.</translation>
    </message>
    <message>
        <source>%1: one text tool at a time</source>
        <translation>%1: هر بار فقط یک ابزار متنی</translation>
    </message>
    <message>
        <source>%1 reads standard input and takes no words</source>
        <translation>%1 ورودی استاندارد را می‌خواند و واژه نمی‌پذیرد</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>آرگومان پیش‌بینی‌نشده «%1»</translation>
    </message>
    <message>
        <source>Scans the keys for this run, with one switch (Space or a click; the default) or two (Space moves, Return chooses).</source>
        <translation>در این اجرا کلیدها را پیمایش می‌کند، با یک کلید تک‌کاره (فاصله یا یک کلیک؛ پیش‌فرض) یا دو (فاصله جلو می‌برد، Enter برمی‌گزیند).</translation>
    </message>
    <message>
        <source>--scan takes one or two, not &quot;%1&quot;</source>
        <translation>‏--scan یکی از one یا two را می‌گیرد، نه «%1»</translation>
    </message>
    <message>
        <source>Starts with click by resting the pointer: a button the pointer rests on is pressed. --dwell=MS rests MS milliseconds (400 to 3000) instead of the time the menu keeps.</source>
        <translation>با کلیک با ماندن نشانگر آغاز می‌کند: دکمه‌ای که نشانگر روی آن بماند فشرده می‌شود. ‎--dwell=MS زمان ماندن را MS میلی‌ثانیه (400 تا 3000) می‌کند، به جای زمانی که فهرست نگه داشته است.</translation>
    </message>
    <message>
        <source>--dwell=%1: a time in milliseconds from %2 to %3</source>
        <translation>‎--dwell=%1: زمانی به میلی‌ثانیه از %2 تا %3</translation>
    </message>
    <message>
        <source>Prints the completions of each prefix: one line a prefix, parted by spaces. With no prefix, reads queries from standard input, one a line, each the text before the caret (a line ending in a space asks for the next word), and prints the strip&apos;s words for each, best first.</source>
        <translation>تکمیل‌های هر پیشوند را می‌نویسد: هر پیشوند در یک سطر، جداشده با فاصله. بی پیشوند، پرسش‌ها را از ورودی استاندارد می‌خواند، هر کدام در یک سطر و هر یک متن پیش از مکان‌نما (سطری که به فاصله پایان یابد واژهٔ بعدی را می‌خواهد)، و برای هر کدام واژه‌های نوار را می‌نویسد، بهترین نخست.</translation>
    </message>
    <message>
        <source>Prints the keys, one line a key parted by tabs: its name, what it writes (or &lt;delete-back&gt;, &lt;new-line&gt;, &lt;clear&gt;, &lt;select-all&gt;), and its left, top, width and height in the keyboard region at the size the window opens at.</source>
        <translation>کلیدها را چاپ می‌کند، هر کلید در یک سطر با جداکنندهٔ تب: نام آن، آنچه می‌نویسد (یا &lt;delete-back&gt;، &lt;new-line&gt;، &lt;clear&gt;، &lt;select-all&gt;)، و چپ، بالا، پهنا و بلندی آن در ناحیهٔ صفحه‌کلید، در اندازه‌ای که پنجره با آن باز می‌شود.</translation>
    </message>
</context>
<context>
    <name>CompletionStrip</name>
    <message>
        <source>Word completions</source>
        <translation>پیشنهادهای تکمیل واژه</translation>
    </message>
    <message>
        <source>Show word completions</source>
        <translation>نمایش پیشنهادهای تکمیل واژه</translation>
    </message>
    <message>
        <source>Completes the word (%1)</source>
        <translation>واژه را کامل می‌کند (%1)</translation>
    </message>
    <message>
        <source>Writes the next word (%1)</source>
        <translation>واژهٔ بعدی را می‌نویسد (%1)</translation>
    </message>
</context>
<context>
    <name>CopyAs</name>
    <message>
        <source>Without vowel marks and tatweel</source>
        <translation>بدون اِعراب و کشیده</translation>
    </message>
    <message>
        <source>With Persian letters (%1)</source>
        <translation>با حروف فارسی (%1)</translation>
    </message>
    <message>
        <source>For left-to-right programs</source>
        <translation>برای برنامه‌های چپ‌به‌راست</translation>
    </message>
</context>
<context>
    <name>Dictionary</name>
    <message>
        <source>no dictionary found</source>
        <translation>هیچ واژه‌نامه‌ای پیدا نشد</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>خواندن %1 ممکن نیست</translation>
    </message>
    <message>
        <source>%1 declares an encoding this build cannot read: %2</source>
        <translation>%1 کدگذاری‌ای را اعلام کرده که این نسخه نمی‌تواند بخواند: %2</translation>
    </message>
    <message>
        <source>%1 is not in its declared encoding %2</source>
        <translation>%1 با کدگذاری اعلام‌شده‌اش (%2) نوشته نشده است</translation>
    </message>
    <message>
        <source>%1 holds no words</source>
        <translation>%1 هیچ واژه‌ای ندارد</translation>
    </message>
    <message>
        <source>%1 changed while it was read</source>
        <translation>%1 هنگام خواندن تغییر کرد</translation>
    </message>
</context>
<context>
    <name>DictionaryService</name>
    <message>
        <source>No %1 dictionary: install %2</source>
        <translation>واژه‌نامهٔ %1 نصب نیست: بستهٔ %2 را نصب کنید</translation>
    </message>
</context>
<context>
    <name>Draft</name>
    <message>
        <source>not UTF-8 text</source>
        <translation>متن UTF-8 نیست</translation>
    </message>
</context>
<context>
    <name>DwellChoice</name>
    <message>
        <source>%1 s</source>
        <translation>%1 ثانیه</translation>
    </message>
    <message>
        <source>Click by resting the pointer</source>
        <translation>کلیک با ماندن نشانگر</translation>
    </message>
    <message>
        <source>A button the pointer rests on is pressed, as a click would</source>
        <translation>دکمه‌ای که نشانگر روی آن بماند، مانند یک کلیک فشرده می‌شود</translation>
    </message>
    <message>
        <source>Resting time</source>
        <translation>زمان ماندن</translation>
    </message>
    <message>
        <source>On</source>
        <translation>روشن</translation>
    </message>
</context>
<context>
    <name>DwellRing</name>
    <message>
        <source>Time left before the press</source>
        <translation>زمان باقی‌مانده تا فشردن</translation>
    </message>
</context>
<context>
    <name>EngineOffer</name>
    <message>
        <source>Zarnab types into every program, GNOME&apos;s and KDE&apos;s on Wayland too, through its input method &quot;Persian (Zarnab)&quot; or &quot;Arabic (Zarnab)&quot;, which is not active now. Add it to your input sources (GNOME: Settings, Keyboard; KDE and others: IBus Preferences, Input Method), then choose it in the program you type into.</source>
        <translation>زرناب از راه روش ورودی خود، «Persian (Zarnab)» یا «Arabic (Zarnab)»، در همهٔ برنامه‌ها تایپ می‌کند، در برنامه‌های گنوم و کی‌دی‌ای روی ویلند هم؛ این روش ورودی اکنون فعال نیست. آن را به منابع ورودی خود بیفزایید (گنوم: تنظیمات، صفحه‌کلید؛ کی‌دی‌ای و دیگران: ترجیحات IBus، روش ورودی) و سپس در برنامه‌ای که در آن تایپ می‌کنید برگزینید.</translation>
    </message>
    <message>
        <source>Add &quot;Persian (Zarnab)&quot; to GNOME&apos;s input sources now?</source>
        <translation>«Persian (Zarnab)» اکنون به منابع ورودی گنوم افزوده شود؟</translation>
    </message>
    <message>
        <source>GNOME&apos;s input sources could not be read: nothing was changed.</source>
        <translation>منابع ورودی گنوم خوانده نشد: چیزی تغییر نکرد.</translation>
    </message>
</context>
<context>
    <name>FieldMenu</name>
    <message>
        <source>Copy as</source>
        <translation>کپی به‌صورت</translation>
    </message>
    <message>
        <source>Show invisible characters</source>
        <translation>نمایش نویسه‌های نامرئی</translation>
    </message>
</context>
<context>
    <name>FieldTools</name>
    <message>
        <source>Composed text</source>
        <translation>متن در حال نگارش</translation>
    </message>
    <message>
        <source>The text being composed; keys add to its end</source>
        <translation>متنی که در حال نوشتن آن هستید؛ کلیدها به انتهای آن می‌افزایند</translation>
    </message>
</context>
<context>
    <name>FixPreview</name>
    <message>
        <source>Fix Persian text</source>
        <translation>اصلاح متن فارسی</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>پیش از اصلاح</translation>
    </message>
    <message>
        <source>After</source>
        <translation>پس از اصلاح</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>دلیل</translation>
    </message>
    <message>
        <source>Also write digits as Persian digits</source>
        <translation>ارقام هم با ارقام فارسی نوشته شوند</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>اعمال</translation>
    </message>
    <message>
        <source>Nothing to fix.</source>
        <translation>چیزی برای اصلاح نیست.</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will be made:</source>
        <translation>
            <numerusform>%Ln تغییر اعمال خواهد شد:</numerusform>
        </translation>
    </message>
    <message>
        <source>Fix Persian text...</source>
        <translation>اصلاح متن فارسی…</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>not a list of texts</source>
        <translation>فهرست متن‌ها نیست</translation>
    </message>
    <message>
        <source>%1 of the %2 characters of a recent text, or not the same text</source>
        <translation>%1 از %2 نویسهٔ یک متن اخیر، یا متنی دیگر</translation>
    </message>
    <message>
        <source>(damaged, only its start) %1</source>
        <translation>(آسیب‌دیده، فقط آغازش) %1</translation>
    </message>
</context>
<context>
    <name>IBusTextSender</name>
    <message>
        <source>IBus stopped: the last key was not typed. Start IBus again to type through it.</source>
        <translation>IBus از کار افتاد: آخرین کلید تایپ نشد. برای تایپ از راه آن، IBus را دوباره راه بیندازید.</translation>
    </message>
    <message>
        <source>On this desktop Zarnab types into others through Xwayland: start it again with --type-into-others, and it keeps the focus where you type.</source>
        <translation>در این میزکار زرناب از راه Xwayland در جای دیگر تایپ می‌کند: آن را با --type-into-others دوباره راه بیندازید تا فوکوس همان‌جا بماند که تایپ می‌کنید.</translation>
    </message>
</context>
<context>
    <name>KeyDescription</name>
    <message>
        <source>Delete back</source>
        <translation>پاک کردن نویسهٔ قبلی</translation>
    </message>
    <message>
        <source>Deletes the character before the caret, or the selection</source>
        <translation>نویسهٔ پیش از مکان‌نما یا متن انتخاب‌شده را پاک می‌کند</translation>
    </message>
    <message>
        <source>New line</source>
        <translation>سطر تازه</translation>
    </message>
    <message>
        <source>Starts a new line at the caret</source>
        <translation>در جای مکان‌نما سطر تازه‌ای آغاز می‌کند</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>پاک کردن همه</translation>
    </message>
    <message>
        <source>Clears the whole text</source>
        <translation>همهٔ متن را پاک می‌کند</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>انتخاب همه</translation>
    </message>
    <message>
        <source>Selects the whole text, ready to copy</source>
        <translation>همهٔ متن را برای کپی انتخاب می‌کند</translation>
    </message>
    <message numerus="yes">
        <source>%n character(s)</source>
        <translation>
            <numerusform>%Ln نویسه</numerusform>
        </translation>
    </message>
    <message>
        <source>Appends the phrase, %1</source>
        <translation>این عبارت را به انتهای متن می‌افزاید، %1</translation>
    </message>
    <message>
        <source>Appends %1</source>
        <translation>%1 را به انتهای متن می‌افزاید</translation>
    </message>
    <message>
        <source>%1; the key shows %2</source>
        <translation>%1؛ روی کلید %2 دیده می‌شود</translation>
    </message>
    <message>
        <source>(the key shows %1)</source>
        <translation>(روی کلید: %1)</translation>
    </message>
</context>
<context>
    <name>KeyLending</name>
    <message>
        <source>Zarnab could not put back the keys it lent to characters: the X server did not take the change. They stay noted, and the next start of Zarnab puts them back.</source>
        <translation>زرنب نتوانست کلیدهایی را که به نویسه‌ها قرض داده بود برگرداند: سرور X این تغییر را نپذیرفت. آن کلیدها یادداشت شده می‌مانند و اجرای بعدی زرنب آن‌ها را برمی‌گرداند.</translation>
    </message>
</context>
<context>
    <name>KeyMap</name>
    <message>
        <source>Space</source>
        <translation>فاصله</translation>
    </message>
    <message>
        <source>Show the physical keys on the keys</source>
        <translation>نمایش کلیدهای صفحه‌کلید واقعی روی کلیدها</translation>
    </message>
    <message>
        <source>In Arabic and Persian mode, each key shows the physical key that types it</source>
        <translation>در حالت عربی و فارسی، هر کلید نشان می‌دهد کدام کلید صفحه‌کلید واقعی آن را می‌نویسد</translation>
    </message>
</context>
<context>
    <name>KeyTags</name>
    <message>
        <source>Physical keys on the keys</source>
        <translation>کلیدهای فیزیکی روی کلیدها</translation>
    </message>
</context>
<context>
    <name>KeyVariants</name>
    <message>
        <source>Space</source>
        <translation>فاصله</translation>
    </message>
    <message>
        <source>Zero-width non-joiner</source>
        <translation>نیم‌فاصله</translation>
    </message>
    <message>
        <source>Zero-width joiner</source>
        <translation>اتصال‌دهندهٔ بی‌پهنا</translation>
    </message>
    <message>
        <source>No-break space</source>
        <translation>فاصلهٔ نشکن</translation>
    </message>
    <message>
        <source>Narrow no-break space</source>
        <translation>فاصلهٔ نشکن باریک</translation>
    </message>
    <message>
        <source>SP</source>
        <comment>face of the space variant</comment>
        <translation>فاصله</translation>
    </message>
    <message>
        <source>ZWNJ</source>
        <comment>face of the zero-width non-joiner variant</comment>
        <translation>نیم‌فاصله</translation>
    </message>
    <message>
        <source>ZWJ</source>
        <comment>face of the zero-width joiner variant</comment>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>NBSP</source>
        <comment>face of the no-break space variant</comment>
        <translation>نشکن</translation>
    </message>
    <message>
        <source>NNBSP</source>
        <comment>face of the narrow no-break space variant</comment>
        <translation>باریک</translation>
    </message>
</context>
<context>
    <name>LatinSpelling</name>
    <message>
        <source>Loading the dictionary...</source>
        <translation>در حال بارگذاری واژه‌نامه…</translation>
    </message>
    <message>
        <source>No dictionary: letter by letter only</source>
        <translation>واژه‌نامه‌ای نیست: فقط حرف به حرف</translation>
    </message>
</context>
<context>
    <name>LayoutFixCommand</name>
    <message>
        <source>Fix keyboard layout</source>
        <translation>اصلاح چیدمان صفحه‌کلید</translation>
    </message>
    <message>
        <source>Converts the selection, or the last word, typed with the wrong keyboard layout</source>
        <translation>متن انتخاب‌شده یا آخرین واژه را که با چیدمان نادرست صفحه‌کلید تایپ شده است تبدیل می‌کند</translation>
    </message>
    <message>
        <source>The keyboard layouts could not be loaded (is xkb-data installed?).</source>
        <translation>چیدمان‌های صفحه‌کلید بارگذاری نشدند (آیا xkb-data نصب است؟).</translation>
    </message>
    <message>
        <source>No dictionary can tell which layout was meant. Convert to:</source>
        <translation>هیچ واژه‌نامه‌ای نمی‌تواند بگوید کدام چیدمان منظور بوده است. تبدیل به:</translation>
    </message>
    <message>
        <source>Loading the dictionaries: the text is converted when they are ready.</source>
        <translation>در حال بارگذاری واژه‌نامه‌ها: متن پس از آماده شدن آن‌ها تبدیل می‌شود.</translation>
    </message>
    <message>
        <source>Not converted: the words were changed while the dictionaries loaded.</source>
        <translation>تبدیل نشد: واژه‌ها در حین بارگذاری واژه‌نامه‌ها تغییر کردند.</translation>
    </message>
</context>
<context>
    <name>LentKeyNotes</name>
    <message>
        <source>Zarnab cannot note the keys it lends in %1 (%2). If it is killed now, those keys stay changed until you load your layout again.</source>
        <translation>زرنب نمی‌تواند کلیدهایی را که قرض می‌دهد در %1 یادداشت کند (%2). اگر اکنون ناگهان بسته شود، آن کلیدها تا وقتی چیدمان صفحه‌کلید خود را دوباره بار نکنید تغییریافته می‌مانند.</translation>
    </message>
    <message>
        <source>lines that are not as Zarnab writes them</source>
        <translation>سطرهایی که آن‌طور که زرنب می‌نویسد نیستند</translation>
    </message>
    <message>
        <source>Zarnab cannot check whether the keys noted in %1 are still lent (%2): they are left as they are, and stay changed until you load your layout again.</source>
        <translation>زرنب نمی‌تواند بررسی کند که کلیدهای یادداشت‌شده در %1 هنوز قرض داده شده‌اند یا نه (%2): آن‌ها همان‌طور که هستند می‌مانند و تا وقتی چیدمان صفحه‌کلید خود را دوباره بار نکنید تغییریافته می‌مانند.</translation>
    </message>
</context>
<context>
    <name>ListenTool</name>
    <message>
        <source>Listen</source>
        <translation>گوش دادن</translation>
    </message>
    <message>
        <source>Finding out whether speech can be heard…</source>
        <translation>در حال بررسی امکان پخش گفتار…</translation>
    </message>
    <message>
        <source>Read the selection, or the whole text, aloud (%1)</source>
        <translation>متن انتخاب‌شده یا همهٔ متن را با صدای بلند می‌خواند (%1)</translation>
    </message>
    <message>
        <source>Stop listening</source>
        <translation>توقف پخش</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>Menu</source>
        <translation>منو</translation>
    </message>
    <message>
        <source>Texts and files, typing, other programs, view</source>
        <translation>متن‌ها و پرونده‌ها، نوشتن، برنامه‌های دیگر، نما</translation>
    </message>
    <message>
        <source>Menu (%1)</source>
        <translation>منو (%1)</translation>
    </message>
</context>
<context>
    <name>ModeStrip</name>
    <message>
        <source>Typing on the physical keyboard: %1 switches</source>
        <translation>تایپ با صفحه‌کلید واقعی: با %1 حالت را عوض کنید</translation>
    </message>
    <message>
        <source>Typing (%1):</source>
        <translation>تایپ (%1):</translation>
    </message>
    <message>
        <source>Typing modes</source>
        <translation>حالت‌های تایپ</translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Notice</source>
        <translation>اطلاعیه</translation>
    </message>
    <message>
        <source>Close the notice</source>
        <translation>بستن اطلاعیه</translation>
    </message>
    <message>
        <source>Close (%1)</source>
        <translation>بستن (%1)</translation>
    </message>
</context>
<context>
    <name>OtherTyping</name>
    <message>
        <source>Could not paste: the previous window did not take the focus.</source>
        <translation>چسباندن ممکن نشد: پنجرهٔ قبلی فعال نشد.</translation>
    </message>
    <message>
        <source>Nothing typed: click into the other program&apos;s window first.</source>
        <translation>چیزی تایپ نشد: نخست در پنجرهٔ برنامهٔ دیگر کلیک کنید.</translation>
    </message>
    <message>
        <source>Nothing typed: release %1, %2, %3 and the other modifier keys first.</source>
        <translation>چیزی تایپ نشد: نخست %1، %2، %3 و دیگر کلیدهای تغییردهنده را رها کنید.</translation>
    </message>
    <message>
        <source>Nothing typed: the character could not be sent.</source>
        <translation>چیزی تایپ نشد: نویسه فرستاده نشد.</translation>
    </message>
    <message>
        <source>No other window has been active yet.</source>
        <translation>هنوز هیچ پنجرهٔ دیگری فعال نبوده است.</translation>
    </message>
    <message>
        <source>Type into other windows</source>
        <translation>تایپ در پنجره‌های دیگر</translation>
    </message>
    <message>
        <source>Key clicks type into the window that has the focus</source>
        <translation>با کلیک روی کلیدها، در پنجرهٔ فعال تایپ می‌شود</translation>
    </message>
    <message>
        <source>Paste into the previous window</source>
        <translation>چسباندن در پنجرهٔ قبلی</translation>
    </message>
    <message>
        <source>For terminals and other programs that paste with %1</source>
        <translation>برای ترمینال‌ها و برنامه‌های دیگری که با %1 می‌چسبانند</translation>
    </message>
    <message>
        <source>Type into others</source>
        <translation>تایپ در جای دیگر</translation>
    </message>
    <message>
        <source>Paste there</source>
        <translation>چسباندن در آنجا</translation>
    </message>
    <message>
        <source>Paste into the previous window (%1)</source>
        <translation>چسباندن در پنجرهٔ قبلی (%1)</translation>
    </message>
    <message>
        <source>Paste &amp;into the previous window with %1</source>
        <translation>چسباندن &amp;در پنجرهٔ قبلی با %1</translation>
    </message>
</context>
<context>
    <name>PersianFixer</name>
    <message>
        <source>ي and ى become ی, ك becomes ک</source>
        <translation>ي و ى به ی، و ك به ک تبدیل می‌شوند</translation>
    </message>
    <message>
        <source>a ZWNJ after می and نمی and before ها, های, تر, ترین, ام, ای</source>
        <translation>نیم‌فاصله پس از «می» و «نمی» و پیش از «ها»، «های»، «تر»، «ترین»، «ام»، «ای»</translation>
    </message>
    <message>
        <source>no doubled spaces or ZWNJs; no ZWNJ beside a space or after a non-joining letter</source>
        <translation>بدون فاصله یا نیم‌فاصلهٔ تکراری؛ بدون نیم‌فاصله کنار فاصله یا پس از حرف ناچسبان</translation>
    </message>
    <message>
        <source>no space before ، ؛ ؟ . : ! and one space after</source>
        <translation>بدون فاصله پیش از ، ؛ ؟ . : ! و با یک فاصله پس از آن‌ها</translation>
    </message>
    <message>
        <source>« » in place of straight quotes</source>
        <translation>« » به جای گیومهٔ ساده</translation>
    </message>
    <message>
        <source>Arabic-Indic and ASCII digits in Persian text as Persian digits</source>
        <translation>ارقام عربی و لاتین در متن فارسی به ارقام فارسی</translation>
    </message>
</context>
<context>
    <name>PhysicalTyping</name>
    <message>
        <source>Typing</source>
        <translation>حالت تایپ</translation>
    </message>
    <message>
        <source>Next	%1</source>
        <translation>بعدی	%1</translation>
    </message>
</context>
<context>
    <name>RememberTools</name>
    <message>
        <source>Recent te&amp;xts</source>
        <translation>متن‌های &amp;اخیر</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>پاک کردن تاریخچه</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>تاریخچه در %1 نوشته نشد.</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>ذخیره…</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>باز کردن…</translation>
    </message>
    <message>
        <source>Text, LF line ends (*.txt)</source>
        <translation>متن، پایان سطر LF (*.txt)</translation>
    </message>
    <message>
        <source>Text, CR LF line ends, for Windows (*.txt)</source>
        <translation>متن، پایان سطر CR LF، برای ویندوز (*.txt)</translation>
    </message>
    <message>
        <source>Save the text</source>
        <translation>ذخیرهٔ متن</translation>
    </message>
    <message>
        <source>The text could not be saved: %1</source>
        <translation>متن ذخیره نشد: %1</translation>
    </message>
    <message>
        <source>Open a text</source>
        <translation>باز کردن متن</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>پرونده‌های متنی (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>همهٔ پرونده‌ها (*)</translation>
    </message>
    <message>
        <source>Open a large file</source>
        <translation>باز کردن پروندهٔ بزرگ</translation>
    </message>
    <message>
        <source>%1 is %2 MB. Opening it may take a while. Open it anyway?</source>
        <translation>حجم %1 برابر %2 مگابایت است. باز کردن آن ممکن است کمی طول بکشد. با این حال باز شود؟</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1 باز نشد: %2</translation>
    </message>
    <message>
        <source>Not UTF-8</source>
        <translation>UTF-8 نیست</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text. It may be in the older Arabic Windows encoding (Windows-1256). Open it as Windows-1256?</source>
        <translation>%1 متن UTF-8 نیست. شاید با کدگذاری قدیمی عربی ویندوز (Windows-1256) نوشته شده باشد. با Windows-1256 باز شود؟</translation>
    </message>
    <message>
        <source>Open as Windows-1256</source>
        <translation>باز کردن با Windows-1256</translation>
    </message>
    <message>
        <source>%1 could not be read as text.</source>
        <translation>%1 را نمی‌توان به‌صورت متن خواند.</translation>
    </message>
    <message>
        <source>Zarnab</source>
        <translation>زرنب</translation>
    </message>
    <message>
        <source>Not a text file</source>
        <translation>پروندهٔ متنی نیست</translation>
    </message>
    <message>
        <source>%1 looks like a binary file (a program, a picture, an archive...), not text. Opening it would fill the field with unreadable characters. Open it anyway?</source>
        <translation>%1 به پروندهٔ دودویی (برنامه، تصویر، بایگانی…) می‌ماند، نه متن. باز کردن آن کادر را از نویسه‌های ناخوانا پر می‌کند. با این حال باز شود؟</translation>
    </message>
    <message>
        <source>Open anyway</source>
        <translation>با این حال باز شود</translation>
    </message>
    <message>
        <source>The text cannot be kept</source>
        <translation>متن نگه داشته نمی‌شود</translation>
    </message>
    <message>
        <source>Neither the history nor the draft could be written in %1, so the text would be lost when the window closes. Save it elsewhere first?</source>
        <translation>نه تاریخچه و نه پیش‌نویس در %1 نوشته شد، پس با بستن پنجره متن از دست می‌رود. اول آن را جای دیگری ذخیره می‌کنید؟</translation>
    </message>
    <message>
        <source>Save elsewhere…</source>
        <translation>ذخیره در جای دیگر…</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>با این حال بستن</translation>
    </message>
    <message numerus="yes">
        <source>This recent text was damaged on the disk: only the part that could be read is put back (%n character(s)).</source>
        <translation>
            <numerusform>این متن اخیر روی دیسک آسیب دیده بود: فقط بخشی که خوانده شد برگردانده می‌شود (%Ln نویسه).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanHighlight</name>
    <message>
        <source>Scanning highlight</source>
        <translation>قاب پیمایش</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Scanning</source>
        <translation>پیمایش کلیدها</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>خاموش</translation>
    </message>
    <message>
        <source>One switch (%1 or a click)</source>
        <translation>یک کلید تک‌کاره (%1 یا یک کلیک)</translation>
    </message>
    <message>
        <source>Two switches (%1 moves, %2 chooses)</source>
        <translation>دو کلید تک‌کاره (%1 جلو می‌برد، %2 برمی‌گزیند)</translation>
    </message>
    <message>
        <source>Pace with one switch</source>
        <translation>سرعت با یک کلید تک‌کاره</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 ثانیه</translation>
    </message>
</context>
<context>
    <name>SendText</name>
    <message>
        <source>Text too long</source>
        <translation>متن بیش از حد بلند است</translation>
    </message>
    <message>
        <source>The text is too long to hand to the browser: its %1 characters make an address of %2 characters, and the browser takes at most %3.</source>
        <translation>متن برای فرستادن به مرورگر بیش از حد بلند است: %1 نویسهٔ آن نشانی‌ای به طول %2 نویسه می‌سازد، اما مرورگر حداکثر %3 نویسه می‌پذیرد.</translation>
    </message>
    <message>
        <source>Send the %1 selected characters instead?</source>
        <translation>به جای آن، %1 نویسهٔ انتخاب‌شده فرستاده شود؟</translation>
    </message>
    <message>
        <source>Send the selection</source>
        <translation>فرستادن متن انتخاب‌شده</translation>
    </message>
    <message>
        <source>Select a part of it to send that part alone.</source>
        <translation>بخشی از آن را انتخاب کنید تا تنها همان بخش فرستاده شود.</translation>
    </message>
    <message>
        <source>The selection, too, is too long to hand to the browser.</source>
        <translation>متن انتخاب‌شده هم برای فرستادن به مرورگر بیش از حد بلند است.</translation>
    </message>
</context>
<context>
    <name>SetAsideNotes</name>
    <message>
        <source>%1 was damaged (%2). A copy of it was kept as %3; what could be read of it is used.</source>
        <translation>%1 آسیب دیده بود (%2). رونوشتی از آن با نام %3 نگه داشته شد؛ آنچه از آن خوانده شد به کار می‌رود.</translation>
    </message>
    <message>
        <source>%1 is damaged (%2) and could not be set aside; it is not used.</source>
        <translation>%1 آسیب دیده است (%2) و کنار گذاشتن آن ممکن نشد؛ به کار نمی‌رود.</translation>
    </message>
    <message>
        <source>%1 was damaged (%2). It was kept aside as %3 and a new one is started.</source>
        <translation>%1 آسیب دیده بود (%2). با نام %3 کنار گذاشته شد و پروندهٔ تازه‌ای آغاز می‌شود.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>not a settings file</source>
        <translation>پروندهٔ تنظیمات نیست</translation>
    </message>
    <message>
        <source>the file or its folder cannot be written</source>
        <translation>این پرونده یا پوشه‌اش نوشتنی نیست</translation>
    </message>
</context>
<context>
    <name>SettingsFormat</name>
    <message>
        <source>the temporary folder is full</source>
        <translation>پوشهٔ موقت پر است</translation>
    </message>
</context>
<context>
    <name>SizeChoice</name>
    <message>
        <source>%1 %</source>
        <translation>%1٪</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>اندازه</translation>
    </message>
    <message>
        <source>Too large for this screen</source>
        <translation>برای این صفحه‌نمایش بیش از اندازه بزرگ است</translation>
    </message>
</context>
<context>
    <name>SlicedInsert</name>
    <message>
        <source>Putting the text in…</source>
        <translation>در حال درج متن…</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>The speech data (espeak-ng-data) is not installed.</source>
        <translation>داده‌های گفتار (espeak-ng-data) نصب نیست.</translation>
    </message>
    <message>
        <source>The Arabic and Persian voices of espeak-ng are not installed.</source>
        <translation>صداهای عربی و فارسی espeak-ng نصب نیستند.</translation>
    </message>
    <message>
        <source>There is no sound device to play the speech on.</source>
        <translation>هیچ دستگاه صوتی برای پخش گفتار نیست.</translation>
    </message>
    <message>
        <source>eSpeak NG (libespeak-ng1) is not installed.</source>
        <translation>موتور گفتار eSpeak NG (libespeak-ng1) نصب نیست.</translation>
    </message>
</context>
<context>
    <name>SpellingTools</name>
    <message>
        <source>No suggestions</source>
        <translation>پیشنهادی نیست</translation>
    </message>
    <message>
        <source>Add to dictionary</source>
        <translation>افزودن به واژه‌نامه</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>نادیده گرفتن</translation>
    </message>
    <message>
        <source>Check spelling</source>
        <translation>بررسی املا</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>فارسی</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>عربی</translation>
    </message>
    <message>
        <source>No %1 dictionary: install %2</source>
        <translation>واژه‌نامهٔ %1 نصب نیست: بستهٔ %2 را نصب کنید</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>standard input could not be read: %1</source>
        <translation>ورودی استاندارد خوانده نشد: %1</translation>
    </message>
    <message>
        <source>standard input is a folder, not text</source>
        <translation>ورودی استاندارد یک پوشه است، نه متن</translation>
    </message>
    <message>
        <source>standard input is closed</source>
        <translation>ورودی استاندارد بسته است</translation>
    </message>
    <message>
        <source>standard output could not be written: %1</source>
        <translation>در خروجی استاندارد نوشته نشد: %1</translation>
    </message>
    <message>
        <source>standard output is closed</source>
        <translation>خروجی استاندارد بسته است</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>پرونده متن UTF-8 نیست.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>لغو شد.</translation>
    </message>
    <message>
        <source>The file grew too large while it was read.</source>
        <translation>پرونده هنگام خواندن بیش از اندازه بزرگ شد.</translation>
    </message>
    <message>
        <source>The file is too large to open (more than %1 MB).</source>
        <translation>پرونده برای باز شدن بیش از اندازه بزرگ است (بیش از %1 مگابایت).</translation>
    </message>
</context>
<context>
    <name>TextKeeper</name>
    <message>
        <source>A text kept from the last run was cut short on the disk: what was left of it is first in Recent texts, but its end may be missing.</source>
        <translation>متنی که از اجرای پیش نگه داشته شده بود روی دیسک بریده شده است: آنچه از آن مانده اول «متن‌های اخیر» است، ولی شاید پایانش نباشد.</translation>
    </message>
</context>
<context>
    <name>TextSender</name>
    <message>
        <source>Not available: the X server does not offer the XTest extension.</source>
        <translation>در دسترس نیست: سرور X افزونهٔ XTest را ارائه نمی‌دهد.</translation>
    </message>
    <message>
        <source>Not available on this display (%1).</source>
        <translation>در این محیط نمایش (%1) در دسترس نیست.</translation>
    </message>
    <message>
        <source>Not available on Wayland here: Zarnab was built without Wayland&apos;s client library. Copy the text and paste it there instead.</source>
        <translation>در Wayland در دسترس نیست: زرنب بدون کتابخانهٔ کلاینت Wayland ساخته شده است. به جای آن، متن را کپی کنید و آنجا بچسبانید.</translation>
    </message>
    <message>
        <source>Not available on Wayland here: this desktop offers programs no virtual keyboard (GNOME and KDE Plasma do not; sway, labwc, Hyprland and wayfire do). Copy the text and paste it there instead.</source>
        <translation>در Wayland در دسترس نیست: این میزکار هیچ صفحه‌کلید مجازی‌ای در اختیار برنامه‌ها نمی‌گذارد (GNOME و KDE Plasma نمی‌گذارند؛ sway، labwc، Hyprland و wayfire می‌گذارند). به جای آن، متن را کپی کنید و آنجا بچسبانید.</translation>
    </message>
    <message>
        <source>Not available on Wayland here: this desktop does not let programs give the focus back to another program&apos;s window (sway, labwc, Hyprland and wayfire do). Copy the text and paste it there instead.</source>
        <translation>در Wayland در دسترس نیست: این میزکار به برنامه‌ها اجازه نمی‌دهد تمرکز را به پنجرهٔ برنامهٔ دیگری برگردانند (sway، labwc، Hyprland و wayfire اجازه می‌دهند). به جای آن، متن را کپی کنید و آنجا بچسبانید.</translation>
    </message>
    <message>
        <source>Not available on Wayland here: the compositor refused Zarnab a virtual keyboard.</source>
        <translation>در Wayland در دسترس نیست: کامپوزیتور به زرنب صفحه‌کلید مجازی نداد.</translation>
    </message>
    <message>
        <source>Not available on Wayland here: Zarnab could not open a connection of its own to the compositor.</source>
        <translation>در Wayland در دسترس نیست: زرنب نتوانست اتصالی از آنِ خود به کامپوزیتور باز کند.</translation>
    </message>
</context>
<context>
    <name>TextTools</name>
    <message>
        <source>the %1 dictionary could not be loaded</source>
        <translation>واژه‌نامهٔ %1 بارگذاری نشد</translation>
    </message>
    <message>
        <source>usage: zarnab --candidates fa|ar WORD...</source>
        <translation>کاربرد: zarnab --candidates fa|ar واژه...</translation>
    </message>
    <message>
        <source>unknown language code &quot;%1&quot;: use fa or ar</source>
        <translation>کد زبان ناشناخته «%1»: fa یا ar را به کار ببرید</translation>
    </message>
    <message>
        <source>the word is not valid UTF-8</source>
        <translation>واژه UTF-8 معتبر نیست</translation>
    </message>
    <message>
        <source>standard input is not valid UTF-8</source>
        <translation>ورودی استاندارد UTF-8 معتبر نیست</translation>
    </message>
    <message>
        <source>the keyboard layouts could not be compiled (is xkb-data installed?)</source>
        <translation>چیدمان‌های صفحه‌کلید کامپایل نشدند (آیا xkb-data نصب است؟)</translation>
    </message>
    <message>
        <source>no Persian or Arabic dictionary is installed: install %1 or %2</source>
        <translation>هیچ واژه‌نامهٔ فارسی یا عربی نصب نیست: %1 یا %2 را نصب کنید</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Zarnab did not end normally last time. Your text was kept: it is first in Recent texts, in the menu (%1).</source>
        <translation>زرنب بار پیش درست بسته نشد. متن شما نگه داشته شد: نخستین مورد «متن‌های اخیر» در منو است (%1).</translation>
    </message>
</context>
<context>
    <name>TranslationColumn</name>
    <message>
        <source>French</source>
        <translation>فرانسوی</translation>
    </message>
    <message>
        <source>English</source>
        <translation>انگلیسی</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>اسپانیایی</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>ایتالیایی</translation>
    </message>
    <message>
        <source>German</source>
        <translation>آلمانی</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>ترکی</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>روسی</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>عربی</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>فارسی</translation>
    </message>
    <message>
        <source>Translate into %1</source>
        <translation>ترجمه به %1</translation>
    </message>
    <message>
        <source>Opens a translation of the text into %1 in the web browser</source>
        <translation>ترجمهٔ متن به %1 را در مرورگر وب باز می‌کند</translation>
    </message>
</context>
<context>
    <name>Transliterator</name>
    <message>
        <source>a line that is not a language, a spelling and a word</source>
        <translation>سطری که زبان و املا و واژه نیست</translation>
    </message>
</context>
<context>
    <name>TypingModes</name>
    <message>
        <source>Latin</source>
        <translation>لاتین</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>عربی</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>فارسی</translation>
    </message>
    <message>
        <source>Arabic from Latin</source>
        <translation>عربی با حروف لاتین</translation>
    </message>
    <message>
        <source>Persian from Latin</source>
        <translation>فارسی با حروف لاتین</translation>
    </message>
</context>
<context>
    <name>UserFile</name>
    <message>
        <source>larger than %1 MB</source>
        <translation>بزرگ‌تر از %1 مگابایت</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>UTF-8 معتبر نیست</translation>
    </message>
    <message>
        <source>not a list of this kind</source>
        <translation>فهرستی از این نوع نیست</translation>
    </message>
    <message>
        <source>cut off</source>
        <translation>نیمه‌کاره مانده است</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>یک پوشه است، نه پرونده</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>لغو شد</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>پروندهٔ معمولی نیست</translation>
    </message>
    <message>
        <source>not a regular file (a device)</source>
        <translation>پروندهٔ معمولی نیست (یک دستگاه است)</translation>
    </message>
    <message>
        <source>not a regular file (a named pipe)</source>
        <translation>پروندهٔ معمولی نیست (یک لولهٔ نام‌دار است)</translation>
    </message>
    <message>
        <source>the file was not opened</source>
        <translation>پرونده باز نشد</translation>
    </message>
</context>
<context>
    <name>WordStore</name>
    <message>
        <source>a line that is not a word and a count</source>
        <translation>سطری که واژه و شمار نیست</translation>
    </message>
    <message>
        <source>%1 is being written by another copy of Zarnab</source>
        <translation>نسخهٔ دیگری از زرنب در حال نوشتن %1 است</translation>
    </message>
</context>
<context>
    <name>WriteNotes</name>
    <message>
        <source>Could not save %1 in %2: %3.</source>
        <translation>ذخیرهٔ %1 در %2 ممکن نشد: %3.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Cannot type into other windows: %1</source>
        <translation>تایپ در پنجره‌های دیگر ممکن نیست: %1</translation>
    </message>
</context>
</TS>
