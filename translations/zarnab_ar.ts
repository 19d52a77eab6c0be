<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>BottomBar</name>
    <message>
        <source>Search Facebook</source>
        <translation>البحث في فيسبوك</translation>
    </message>
    <message>
        <source>Searches Facebook for the text</source>
        <translation>يبحث عن النص في فيسبوك</translation>
    </message>
    <message>
        <source>Search the web</source>
        <translation>البحث في الويب</translation>
    </message>
    <message>
        <source>Searches the web with Google for the text</source>
        <translation>يبحث عن النص في الويب باستخدام غوغل</translation>
    </message>
    <message>
        <source>Search YouTube</source>
        <translation>البحث في يوتيوب</translation>
    </message>
    <message>
        <source>Searches YouTube for the text</source>
        <translation>يبحث عن النص في يوتيوب</translation>
    </message>
    <message>
        <source>Shows the About dialog</source>
        <translation>يعرض معلومات البرنامج</translation>
    </message>
    <message>
        <source>Persian keyboard page</source>
        <translation>صفحة لوحة المفاتيح الفارسية</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s Persian keyboard page</source>
        <translation>يفتح صفحة لوحة المفاتيح الفارسية على موقع المطوّر</translation>
    </message>
</context>
<context>
    <name>CandidateStrip</name>
    <message>
        <source>Spellings of the word being typed</source>
        <translation>الصيغ الإملائية المقترحة للكلمة الجاري كتابتها</translation>
    </message>
    <message>
        <source>Writes this spelling (%1)</source>
        <translation>يكتب هذا الإملاء (%1)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Prints the Arabic-script spellings of each Latin word: one line a word, best first, parted by tabs.</source>
        <translation>يطبع صيغ كل كلمة لاتينية بالحروف العربية: سطر لكل كلمة، الأفضل أولًا، مفصولة بعلامات جدولة.</translation>
    </message>
    <message>
        <source>Converts standard input typed with the wrong keyboard layout, line by line.</source>
        <translation>يحوّل الدخل القياسي المكتوب بتخطيط لوحة مفاتيح خاطئ، سطرًا سطرًا.</translation>
    </message>
    <message>
        <source>Puts right the letters, half-spaces, spaces and punctuation of the Persian text on standard input.</source>
        <translation>يصحّح الحروف والفواصل غير الواصلة والمسافات وعلامات الترقيم في النص الفارسي على الدخل القياسي.</translation>
    </message>
    <message>
        <source>Zarnab, an on-screen keyboard for writing Arabic and Persian. A text tool reads its words or standard input, writes to standard output and opens no window. The window also takes Qt&apos;s own options, such as -platform NAME, -display DISPLAY and -style STYLE.</source>
        <translation>زرنب، لوحة مفاتيح على الشاشة لكتابة العربية والفارسية. تقرأ أدوات النص كلماتها أو الدخل القياسي، وتكتب في الخرج القياسي، ولا تفتح أي نافذة. وتقبل النافذة أيضًا خيارات Qt الخاصة، مثل -platform NAME و-display DISPLAY و-style STYLE.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>يعرض هذه المساعدة.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>يعرض رقم الإصدار.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s words in LANGUAGE (fa, ar, fr or en) instead of the one the environment chooses.</source>
        <translation>يعرض كلمات البرنامج باللغة LANGUAGE (fa أو ar أو fr أو en) بدلًا من اللغة التي تختارها البيئة.</translation>
    </message>
    <message>
        <source>Starts with key clicks typing into the window that has the focus.</source>
        <translation>يبدأ والنقر على المفاتيح يكتب في النافذة النشطة.</translation>
    </message>
    <message>
        <source>The words for --candidates, the prefixes for --complete.</source>
        <translation>الكلمات لـ --candidates، والبادئات لـ --complete.</translation>
    </message>
    <message>
        <source>%1: one text tool at a time</source>
        <translation>%1: أداة نصية واحدة في كل مرة</translation>
    </message>
    <message>
        <source>%1 reads standard input and takes no words</source>
        <translation>%1 يقرأ الدخل القياسي ولا يقبل كلمات</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>وسيط غير متوقع «%1»</translation>
    </message>
    <message>
        <source>Scans the keys for this run, with one switch (Space or a click; the default) or two (Space moves, Return chooses).</source>
        <translation>يمرّ على المفاتيح في هذا التشغيل، بمفتاح تبديل واحد (المسافة أو نقرة؛ الافتراضي) أو اثنين (المسافة تتقدّم، Enter يختار).</translation>
    </message>
    <message>
        <source>--scan takes one or two, not &quot;%1&quot;</source>
        <translation>‏--scan يأخذ one أو two، لا «%1»</translation>
    </message>
    <message>
        <source>Starts with click by resting the pointer: a button the pointer rests on is pressed. --dwell=MS rests MS milliseconds (400 to 3000) instead of the time the menu keeps.</source>
        <translation>يبدأ بالنقر بإبقاء المؤشر: يُضغط الزر الذي يستقر عليه المؤشر. ‎--dwell=MS يجعل مدة الإبقاء MS ميلي ثانية (400 إلى 3000) بدل المدة التي تحفظها القائمة.</translation>
    </message>
    <message>
        <source>--dwell=%1: a time in milliseconds from %2 to %3</source>
        <translation>‎--dwell=%1: مدة بالميلي ثانية من %2 إلى %3</translation>
    </message>
    <message>
        <source>Prints the completions of each prefix: one line a prefix, parted by spaces. With no prefix, reads queries from standard input, one a line, each the text before the caret (a line ending in a space asks for the next word), and prints the strip&apos;s words for each, best first.</source>
        <translation>يطبع إكمالات كل بادئة: سطر لكل بادئة، مفصولة بمسافات. دون بادئة، يقرأ الاستعلامات من الدخل القياسي، سطرًا لكل استعلام، كلٌّ منها النص الذي قبل المؤشر (السطر المنتهي بمسافة يطلب الكلمة التالية)، ويطبع لكل منها كلمات الشريط، الأفضل أولًا.</translation>
    </message>
    <message>
        <source>Prints the keys, one line a key parted by tabs: its name, what it writes (or &lt;delete-back&gt;, &lt;new-line&gt;, &lt;clear&gt;, &lt;select-all&gt;), and its left, top, width and height in the keyboard region at the size the window opens at.</source>
        <translation>يطبع المفاتيح، سطرًا لكل مفتاح بحقول تفصلها علامات الجدولة: اسمه، وما يكتبه (أو &lt;delete-back&gt;، &lt;new-line&gt;، &lt;clear&gt;، &lt;select-all&gt;)، ويساره وأعلاه وعرضه وارتفاعه في منطقة لوحة المفاتيح، بالحجم الذي تُفتح به النافذة.</translation>
    </message>
</context>
<context>
    <name>CompletionStrip</name>
    <message>
        <source>Word completions</source>
        <translation>اقتراحات إكمال الكلمات</translation>
    </message>
    <message>
        <source>Show word completions</source>
        <translation>إظهار اقتراحات إكمال الكلمات</translation>
    </message>
    <message>
        <source>Completes the word (%1)</source>
        <translation>يُكمل الكلمة (%1)</translation>
    </message>
    <message>
        <source>Writes the next word (%1)</source>
        <translation>يكتب الكلمة التالية (%1)</translation>
    </message>
</context>
<context>
    <name>CopyAs</name>
    <message>
        <source>Without vowel marks and tatweel</source>
        <translation>بلا تشكيل ولا تطويل</translation>
    </message>
    <message>
        <source>With Persian letters (%1)</source>
        <translation>بالحروف الفارسية (%1)</translation>
    </message>
    <message>
        <source>For left-to-right programs</source>
        <translation>للبرامج التي تعرض النص من اليسار إلى اليمين</translation>
    </message>
</context>
<context>
    <name>Dictionary</name>
    <message>
        <source>no dictionary found</source>
        <translation>لم يُعثر على أي قاموس</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>تتعذّر قراءة %1</translation>
    </message>
    <message>
        <source>%1 declares an encoding this build cannot read: %2</source>
        <translation>الترميز المصرَّح به في %1 لا يستطيع هذا الإصدار قراءته: %2</translation>
    </message>
    <message>
        <source>%1 is not in its declared encoding %2</source>
        <translation>الملف %1 ليس بالترميز المصرَّح به %2</translation>
    </message>
    <message>
        <source>%1 holds no words</source>
        <translation>لا يحتوي %1 على أي كلمة</translation>
    </message>
    <message>
        <source>%1 changed while it was read</source>
        <translation>تغيّر %1 أثناء قراءته</translation>
    </message>
</context>
<context>
    <name>DictionaryService</name>
    <message>
        <source>No %1 dictionary: install %2</source>
        <translation>لا يوجد قاموس للغة %1: ثبّت الحزمة %2</translation>
    </message>
</context>
<context>
    <name>Draft</name>
    <message>
        <source>not UTF-8 text</source>
        <translation>ليس نصًا بترميز UTF-8</translation>
    </message>
</context>
<context>
    <name>DwellChoice</name>
    <message>
        <source>%1 s</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>Click by resting the pointer</source>
        <translation>النقر بإبقاء المؤشر</translation>
    </message>
    <message>
        <source>A button the pointer rests on is pressed, as a click would</source>
        <translation>يُضغط الزر الذي يستقر عليه المؤشر، كما تفعل النقرة</translation>
    </message>
    <message>
        <source>Resting time</source>
        <translation>مدة الإبقاء</translation>
    </message>
    <message>
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
</context>
<context>
    <name>DwellRing</name>
    <message>
        <source>Time left before the press</source>
        <translation>الوقت المتبقي قبل الضغط</translation>
    </message>
</context>
<context>
    <name>EngineOffer</name>
    <message>
        <source>Zarnab types into every program, GNOME&apos;s and KDE&apos;s on Wayland too, through its input method &quot;Persian (Zarnab)&quot; or &quot;Arabic (Zarnab)&quot;, which is not active now. Add it to your input sources (GNOME: Settings, Keyboard; KDE and others: IBus Preferences, Input Method), then choose it in the program you type into.</source>
        <translation>يكتب زرناب في كل البرامج، ومنها برامج جنوم وكيدي على ويلاند، عبر طريقة الإدخال الخاصة به «Persian (Zarnab)» أو «Arabic (Zarnab)»، وهي غير مفعّلة الآن. أضفها إلى مصادر الإدخال لديك (جنوم: الإعدادات، لوحة المفاتيح؛ كيدي وغيرها: تفضيلات IBus، طريقة الإدخال)، ثم اخترها في البرنامج الذي تكتب فيه.</translation>
    </message>
    <message>
        <source>Add &quot;Persian (Zarnab)&quot; to GNOME&apos;s input sources now?</source>
        <translation>هل تُضاف «Persian (Zarnab)» إلى مصادر الإدخال في جنوم الآن؟</translation>
    </message>
    <message>
        <source>GNOME&apos;s input sources could not be read: nothing was changed.</source>
        <translation>تعذّرت قراءة مصادر الإدخال في جنوم: لم يُغيَّر شيء.</translation>
    </message>
</context>
<context>
    <name>FieldMenu</name>
    <message>
        <source>Copy as</source>
        <translation>نسخ بصيغة</translation>
    </message>
    <message>
        <source>Show invisible characters</source>
        <translation>إظهار الحروف غير المرئية</translation>
    </message>
</context>
<context>
    <name>FieldTools</name>
    <message>
        <source>Composed text</source>
        <translation>النص قيد الكتابة</translation>
    </message>
    <message>
        <source>The text being composed; keys add to its end</source>
        <translation>النص الذي تكتبه؛ يُضاف ما تكتبه المفاتيح إلى آخره</translation>
    </message>
</context>
<context>
    <name>FixPreview</name>
    <message>
        <source>Fix Persian text</source>
        <translation>تصحيح النص الفارسي</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>قبل</translation>
    </message>
    <message>
        <source>After</source>
        <translation>بعد</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>السبب</translation>
    </message>
    <message>
        <source>Also write digits as Persian digits</source>
        <translation>كتابة الأرقام أيضًا بالأرقام الفارسية</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Nothing to fix.</source>
        <translation>لا شيء يحتاج إلى تصحيح.</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will be made:</source>
        <translation>
            <numerusform>لن يُجرى أي تغيير:</numerusform>
            <numerusform>سيُجرى تغيير واحد:</numerusform>
            <numerusform>سيُجرى تغييران:</numerusform>
            <numerusform>ستُجرى %Ln تغييرات:</numerusform>
            <numerusform>سيُجرى %Ln تغييرًا:</numerusform>
            <numerusform>سيُجرى %Ln تغيير:</numerusform>
        </translation>
    </message>
    <message>
        <source>Fix Persian text...</source>
        <translation>تصحيح النص الفارسي…</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>not a list of texts</source>
        <translation>ليس قائمة نصوص</translation>
    </message>
    <message>
        <source>%1 of the %2 characters of a recent text, or not the same text</source>
        <translation>%1 من %2 حرفًا لنص حديث، أو ليس النص نفسه</translation>
    </message>
    <message>
        <source>(damaged, only its start) %1</source>
        <translation>(تالف، بدايته فقط) %1</translation>
    </message>
</context>
<context>
    <name>IBusTextSender</name>
    <message>
        <source>IBus stopped: the last key was not typed. Start IBus again to type through it.</source>
        <translation>توقّف IBus: لم يُكتب المفتاح الأخير. شغّل IBus من جديد للكتابة عبره.</translation>
    </message>
    <message>
        <source>On this desktop Zarnab types into others through Xwayland: start it again with --type-into-others, and it keeps the focus where you type.</source>
        <translation>على سطح المكتب هذا يكتب زرناب في البرامج الأخرى عبر Xwayland: شغّله من جديد مع ‎--type-into-others‎، فيبقى التركيز حيث تكتب.</translation>
    </message>
</context>
<context>
    <name>KeyDescription</name>
    <message>
        <source>Delete back</source>
        <translation>حذف الحرف السابق</translation>
    </message>
    <message>
        <source>Deletes the character before the caret, or the selection</source>
        <translation>يحذف الحرف الذي قبل المؤشر، أو النص المحدد</translation>
    </message>
    <message>
        <source>New line</source>
        <translation>سطر جديد</translation>
    </message>
    <message>
        <source>Starts a new line at the caret</source>
        <translation>يبدأ سطرًا جديدًا عند موضع المؤشر</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>Clears the whole text</source>
        <translation>يمسح النص كله</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Selects the whole text, ready to copy</source>
        <translation>يحدد النص كله ليصبح جاهزًا للنسخ</translation>
    </message>
    <message numerus="yes">
        <source>%n character(s)</source>
        <translation>
            <numerusform>لا حروف</numerusform>
            <numerusform>حرف واحد</numerusform>
            <numerusform>حرفان</numerusform>
            <numerusform>%Ln حروف</numerusform>
            <numerusform>%Ln حرفًا</numerusform>
            <numerusform>%Ln حرف</numerusform>
        </translation>
    </message>
    <message>
        <source>Appends the phrase, %1</source>
        <translation>يضيف العبارة إلى آخر النص، %1</translation>
    </message>
    <message>
        <source>Appends %1</source>
        <translation>يضيف %1 إلى آخر النص</translation>
    </message>
    <message>
        <source>%1; the key shows %2</source>
        <translation>%1؛ ويظهر على المفتاح %2</translation>
    </message>
    <message>
        <source>(the key shows %1)</source>
        <translation>(يظهر على المفتاح: %1)</translation>
    </message>
</context>
<context>
    <name>KeyLending</name>
    <message>
        <source>Zarnab could not put back the keys it lent to characters: the X server did not take the change. They stay noted, and the next start of Zarnab puts them back.</source>
        <translation>لم يستطع زرنب إرجاع المفاتيح التي أعارها للحروف: لم يقبل خادم X التغيير. تبقى مدوّنة، ويرجعها زرنب عند تشغيله التالي.</translation>
    </message>
</context>
<context>
    <name>KeyMap</name>
    <message>
        <source>Space</source>
        <translation>مسافة</translation>
    </message>
    <message>
        <source>Show the physical keys on the keys</source>
        <translation>إظهار مفاتيح لوحة المفاتيح الفعلية على المفاتيح</translation>
    </message>
    <message>
        <source>In Arabic and Persian mode, each key shows the physical key that types it</source>
        <translation>في وضعي العربية والفارسية، يُظهر كل مفتاح المفتاحَ الفعلي الذي يكتبه</translation>
    </message>
</context>
<context>
    <name>KeyTags</name>
    <message>
        <source>Physical keys on the keys</source>
        <translation>المفاتيح الفعلية على المفاتيح</translation>
    </message>
</context>
<context>
    <name>KeyVariants</name>
    <message>
        <source>Space</source>
        <translation>مسافة</translation>
    </message>
    <message>
        <source>Zero-width non-joiner</source>
        <translation>فاصل غير واصل بلا عرض</translation>
    </message>
    <message>
        <source>Zero-width joiner</source>
        <translation>واصل بلا عرض</translation>
    </message>
    <message>
        <source>No-break space</source>
        <translation>مسافة غير فاصلة</translation>
    </message>
    <message>
        <source>Narrow no-break space</source>
        <translation>مسافة ضيقة غير فاصلة</translation>
    </message>
    <message>
        <source>SP</source>
        <comment>face of the space variant</comment>
        <translation>مسافة</translation>
    </message>
    <message>
        <source>ZWNJ</source>
        <comment>face of the zero-width non-joiner variant</comment>
        <translation>غير واصل</translation>
    </message>
    <message>
        <source>ZWJ</source>
        <comment>face of the zero-width joiner variant</comment>
        <translation>واصل</translation>
    </message>
    <message>
        <source>NBSP</source>
        <comment>face of the no-break space variant</comment>
        <translation>غير فاصلة</translation>
    </message>
    <message>
        <source>NNBSP</source>
        <comment>face of the narrow no-break space variant</comment>
        <translation>ضيقة</translation>
    </message>
</context>
<context>
    <name>LatinSpelling</name>
    <message>
        <source>Loading the dictionary...</source>
        <translation>جارٍ تحميل القاموس…</translation>
    </message>
    <message>
        <source>No dictionary: letter by letter only</source>
        <translation>لا يوجد قاموس: حرفًا بحرف فقط</translation>
    </message>
</context>
<context>
    <name>LayoutFixCommand</name>
    <message>
        <source>Fix keyboard layout</source>
        <translation>تصحيح تخطيط لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Converts the selection, or the last word, typed with the wrong keyboard layout</source>
        <translation>يحوّل ما كُتب بتخطيط لوحة مفاتيح خاطئ: التحديد، أو الكلمة الأخيرة</translation>
    </message>
    <message>
        <source>The keyboard layouts could not be loaded (is xkb-data installed?).</source>
        <translation>تعذّر تحميل تخطيطات لوحة المفاتيح (هل الحزمة xkb-data مثبّتة؟).</translation>
    </message>
    <message>
        <source>No dictionary can tell which layout was meant. Convert to:</source>
        <translation>لا يوجد قاموس يستطيع تحديد التخطيط المقصود. التحويل إلى:</translation>
    </message>
    <message>
        <source>Loading the dictionaries: the text is converted when they are ready.</source>
        <translation>جارٍ تحميل القواميس: يُحوَّل النص حين تجهز.</translation>
    </message>
    <message>
        <source>Not converted: the words were changed while the dictionaries loaded.</source>
        <translation>لم يُحوَّل: تغيّرت الكلمات أثناء تحميل القواميس.</translation>
    </message>
</context>
<context>
    <name>LentKeyNotes</name>
    <message>
        <source>Zarnab cannot note the keys it lends in %1 (%2). If it is killed now, those keys stay changed until you load your layout again.</source>
        <translation>لا يستطيع زرنب تدوين المفاتيح التي يعيرها في %1 (%2). إذا أُنهي الآن فستبقى تلك المفاتيح متغيرة حتى تعيد تحميل تخطيط لوحة المفاتيح.</translation>
    </message>
    <message>
        <source>lines that are not as Zarnab writes them</source>
        <translation>أسطر ليست كما يكتبها زرنب</translation>
    </message>
    <message>
        <source>Zarnab cannot check whether the keys noted in %1 are still lent (%2): they are left as they are, and stay changed until you load your layout again.</source>
        <translation>لا يستطيع زرنب التحقق مما إذا كانت المفاتيح المدوّنة في %1 ما تزال معارة (%2): تُترك كما هي، وتبقى متغيرة حتى تعيد تحميل تخطيط لوحة المفاتيح.</translation>
    </message>
</context>
<context>
    <name>ListenTool</name>
    <message>
        <source>Listen</source>
        <translation>استماع</translation>
    </message>
    <message>
        <source>Finding out whether speech can be heard…</source>
        <translation>جارٍ التحقق من إمكانية سماع الكلام…</translation>
    </message>
    <message>
        <source>Read the selection, or the whole text, aloud (%1)</source>
        <translation>قراءة التحديد، أو النص كله، بصوت عالٍ (%1)</translation>
    </message>
    <message>
        <source>Stop listening</source>
        <translation>إيقاف الاستماع</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Texts and files, typing, other programs, view</source>
        <translation>النصوص والملفات، الكتابة، البرامج الأخرى، العرض</translation>
    </message>
    <message>
        <source>Menu (%1)</source>
        <translation>القائمة (%1)</translation>
    </message>
</context>
<context>
    <name>ModeStrip</name>
    <message>
        <source>Typing on the physical keyboard: %1 switches</source>
        <translation>الكتابة بلوحة المفاتيح الفعلية: %1 للتبديل</translation>
    </message>
    <message>
        <source>Typing (%1):</source>
        <translation>الكتابة (%1):</translation>
    </message>
    <message>
        <source>Typing modes</source>
        <translation>أنماط الكتابة</translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Notice</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>Close the notice</source>
        <translation>إغلاق التنبيه</translation>
    </message>
    <message>
        <source>Close (%1)</source>
        <translation>إغلاق (%1)</translation>
    </message>
</context>
<context>
    <name>OtherTyping</name>
    <message>
        <source>Could not paste: the previous window did not take the focus.</source>
        <translation>تعذّر اللصق: لم تستقبل النافذة السابقة التركيز.</translation>
    </message>
    <message>
        <source>Nothing typed: click into the other program&apos;s window first.</source>
        <translation>لم يُكتب شيء: انقر أولًا داخل نافذة البرنامج الآخر.</translation>
    </message>
    <message>
        <source>Nothing typed: release %1, %2, %3 and the other modifier keys first.</source>
        <translation>لم يُكتب شيء: أفلِت أولًا مفاتيح %1 و%2 و%3 ومفاتيح التعديل الأخرى.</translation>
    </message>
    <message>
        <source>Nothing typed: the character could not be sent.</source>
        <translation>لم يُكتب شيء: تعذّر إرسال الحرف.</translation>
    </message>
    <message>
        <source>No other window has been active yet.</source>
        <translation>لم تكن أي نافذة أخرى نشطة بعد.</translation>
    </message>
    <message>
        <source>Type into other windows</source>
        <translation>الكتابة في النوافذ الأخرى</translation>
    </message>
    <message>
        <source>Key clicks type into the window that has the focus</source>
        <translation>النقر على المفاتيح يكتب في النافذة النشطة</translation>
    </message>
    <message>
        <source>Paste into the previous window</source>
        <translation>اللصق في النافذة السابقة</translation>
    </message>
    <message>
        <source>For terminals and other programs that paste with %1</source>
        <translation>للطرفيات والبرامج الأخرى التي تلصق بالمفتاحين %1</translation>
    </message>
    <message>
        <source>Type into others</source>
        <translation>الكتابة في مكان آخر</translation>
    </message>
    <message>
        <source>Paste there</source>
        <translation>اللصق هناك</translation>
    </message>
    <message>
        <source>Paste into the previous window (%1)</source>
        <translation>اللصق في النافذة السابقة (%1)</translation>
    </message>
    <message>
        <source>Paste &amp;into the previous window with %1</source>
        <translation>اللصق في النافذة السابقة بالمفتاحين %1</translation>
    </message>
</context>
<context>
    <name>PersianFixer</name>
    <message>
        <source>ي and ى become ی, ك becomes ک</source>
        <translation>تصبح «ي» و«ى» «ی»، وتصبح «ك» «ک»</translation>
    </message>
    <message>
        <source>a ZWNJ after می and نمی and before ها, های, تر, ترین, ام, ای</source>
        <translation>فاصل غير واصل (ZWNJ) بعد «می» و«نمی» وقبل «ها» و«های» و«تر» و«ترین» و«ام» و«ای»</translation>
    </message>
    <message>
        <source>no doubled spaces or ZWNJs; no ZWNJ beside a space or after a non-joining letter</source>
        <translation>لا مسافات ولا فواصل غير واصلة مكررة؛ ولا فاصل غير واصل بجوار مسافة أو بعد حرف لا يتصل بما بعده</translation>
    </message>
    <message>
        <source>no space before ، ؛ ؟ . : ! and one space after</source>
        <translation>لا مسافة قبل ، ؛ ؟ . : ! ومسافة واحدة بعدها</translation>
    </message>
    <message>
        <source>« » in place of straight quotes</source>
        <translation>« » بدلًا من علامات التنصيص المستقيمة</translation>
    </message>
    <message>
        <source>Arabic-Indic and ASCII digits in Persian text as Persian digits</source>
        <translation>الأرقام الهندية العربية وأرقام ASCII في النص الفارسي تُكتب بالأرقام الفارسية</translation>
    </message>
</context>
<context>
    <name>PhysicalTyping</name>
    <message>
        <source>Typing</source>
        <translation>الكتابة</translation>
    </message>
    <message>
        <source>Next	%1</source>
        <translation>التالي	%1</translation>
    </message>
</context>
<context>
    <name>RememberTools</name>
    <message>
        <source>Recent te&amp;xts</source>
        <translation>&amp;النصوص الأخيرة</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>مسح السجل</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>تعذّرت كتابة السجل في %1.</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>حفظ…</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>فتح…</translation>
    </message>
    <message>
        <source>Text, LF line ends (*.txt)</source>
        <translation>نص، بنهايات أسطر LF (*.txt)</translation>
    </message>
    <message>
        <source>Text, CR LF line ends, for Windows (*.txt)</source>
        <translation>نص، بنهايات أسطر CR LF، لويندوز (*.txt)</translation>
    </message>
    <message>
        <source>Save the text</source>
        <translation>حفظ النص</translation>
    </message>
    <message>
        <source>The text could not be saved: %1</source>
        <translation>تعذّر حفظ النص: %1</translation>
    </message>
    <message>
        <source>Open a text</source>
        <translation>فتح نص</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>ملفات نصية (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Open a large file</source>
        <translation>فتح ملف كبير</translation>
    </message>
    <message>
        <source>%1 is %2 MB. Opening it may take a while. Open it anyway?</source>
        <translation>يبلغ حجم الملف %1 نحو %2 ميغابايت. قد يستغرق فتحه بعض الوقت. هل تريد فتحه رغم ذلك؟</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>تعذّر فتح %1: %2</translation>
    </message>
    <message>
        <source>Not UTF-8</source>
        <translation>ليس UTF-8</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text. It may be in the older Arabic Windows encoding (Windows-1256). Open it as Windows-1256?</source>
        <translation>%1 ليس نصًا بترميز UTF-8. ربما كان بترميز ويندوز العربي القديم (Windows-1256). هل تريد فتحه بترميز Windows-1256؟</translation>
    </message>
    <message>
        <source>Open as Windows-1256</source>
        <translation>فتح بترميز Windows-1256</translation>
    </message>
    <message>
        <source>%1 could not be read as text.</source>
        <translation>تعذّرت قراءة %1 كنص.</translation>
    </message>
    <message>
        <source>Zarnab</source>
        <translation>زرنب</translation>
    </message>
    <message>
        <source>Not a text file</source>
        <translation>ليس ملفًا نصيًا</translation>
    </message>
    <message>
        <source>%1 looks like a binary file (a program, a picture, an archive...), not text. Opening it would fill the field with unreadable characters. Open it anyway?</source>
        <translation>يبدو أن %1 ملف ثنائي (برنامج أو صورة أو أرشيف…) وليس نصًا. فتحه يملأ الحقل برموز غير مقروءة. أتريد فتحه مع ذلك؟</translation>
    </message>
    <message>
        <source>Open anyway</source>
        <translation>افتحه مع ذلك</translation>
    </message>
    <message>
        <source>The text cannot be kept</source>
        <translation>لا يمكن حفظ النص</translation>
    </message>
    <message>
        <source>Neither the history nor the draft could be written in %1, so the text would be lost when the window closes. Save it elsewhere first?</source>
        <translation>تعذّرت كتابة السجل والمسودة في %1، فسيضيع النص عند إغلاق النافذة. هل تحفظه في مكان آخر أولًا؟</translation>
    </message>
    <message>
        <source>Save elsewhere…</source>
        <translation>حفظ في مكان آخر…</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>إغلاق على أي حال</translation>
    </message>
    <message numerus="yes">
        <source>This recent text was damaged on the disk: only the part that could be read is put back (%n character(s)).</source>
        <translation>
            <numerusform>كان هذا النص الحديث تالفًا على القرص: أُعيد فقط الجزء الذي أمكنت قراءته (لا حرف).</numerusform>
            <numerusform>كان هذا النص الحديث تالفًا على القرص: أُعيد فقط الجزء الذي أمكنت قراءته (حرف واحد).</numerusform>
            <numerusform>كان هذا النص الحديث تالفًا على القرص: أُعيد فقط الجزء الذي أمكنت قراءته (حرفان).</numerusform>
            <numerusform>كان هذا النص الحديث تالفًا على القرص: أُعيد فقط الجزء الذي أمكنت قراءته (%Ln أحرف).</numerusform>
            <numerusform>كان هذا النص الحديث تالفًا على القرص: أُعيد فقط الجزء الذي أمكنت قراءته (%Ln حرفًا).</numerusform>
            <numerusform>كان هذا النص الحديث تالفًا على القرص: أُعيد فقط الجزء الذي أمكنت قراءته (%Ln حرف).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanHighlight</name>
    <message>
        <source>Scanning highlight</source>
        <translation>إطار المرور</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Scanning</source>
        <translation>المرور على المفاتيح</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>One switch (%1 or a click)</source>
        <translation>مفتاح تبديل واحد (%1 أو نقرة)</translation>
    </message>
    <message>
        <source>Two switches (%1 moves, %2 chooses)</source>
        <translation>مفتاحا تبديل (%1 يتقدّم، %2 يختار)</translation>
    </message>
    <message>
        <source>Pace with one switch</source>
        <translation>الإيقاع بمفتاح تبديل واحد</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 ث</translation>
    </message>
</context>
<context>
    <name>SendText</name>
    <message>
        <source>Text too long</source>
        <translation>النص طويل جدًا</translation>
    </message>
    <message>
        <source>The text is too long to hand to the browser: its %1 characters make an address of %2 characters, and the browser takes at most %3.</source>
        <translation>النص أطول من أن يُسلَّم إلى المتصفح: عدد حروفه %1، وطول العنوان الناتج %2، والحد الأقصى الذي يقبله المتصفح %3.</translation>
    </message>
    <message>
        <source>Send the %1 selected characters instead?</source>
        <translation>هل تريد إرسال الحروف المحددة (%1) بدلًا منه؟</translation>
    </message>
    <message>
        <source>Send the selection</source>
        <translation>إرسال التحديد</translation>
    </message>
    <message>
        <source>Select a part of it to send that part alone.</source>
        <translation>حدّد جزءًا منه لإرسال ذلك الجزء وحده.</translation>
    </message>
    <message>
        <source>The selection, too, is too long to hand to the browser.</source>
        <translation>التحديد أيضًا أطول من أن يُسلَّم إلى المتصفح.</translation>
    </message>
</context>
<context>
    <name>SetAsideNotes</name>
    <message>
        <source>%1 was damaged (%2). A copy of it was kept as %3; what could be read of it is used.</source>
        <translation>كان %1 تالفًا (%2). حُفظت نسخة منه باسم %3، ويُستعمل ما أمكنت قراءته منه.</translation>
    </message>
    <message>
        <source>%1 is damaged (%2) and could not be set aside; it is not used.</source>
        <translation>الملف %1 تالف (%2) وتعذّرت إعادة تسميته، فلن يُستعمل.</translation>
    </message>
    <message>
        <source>%1 was damaged (%2). It was kept aside as %3 and a new one is started.</source>
        <translation>كان الملف %1 تالفًا (%2). فأُعيدت تسميته إلى %3 وأُنشئ ملف جديد.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>not a settings file</source>
        <translation>ليس ملف إعدادات</translation>
    </message>
    <message>
        <source>the file or its folder cannot be written</source>
        <translation>لا يمكن الكتابة في الملف أو مجلده</translation>
    </message>
</context>
<context>
    <name>SettingsFormat</name>
    <message>
        <source>the temporary folder is full</source>
        <translation>المجلد المؤقت ممتلئ</translation>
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
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Too large for this screen</source>
        <translation>أكبر من أن تتسع له هذه الشاشة</translation>
    </message>
</context>
<context>
    <name>SlicedInsert</name>
    <message>
        <source>Putting the text in…</source>
        <translation>جارٍ إدراج النص…</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>The speech data (espeak-ng-data) is not installed.</source>
        <translation>بيانات الكلام (espeak-ng-data) غير مثبّتة.</translation>
    </message>
    <message>
        <source>The Arabic and Persian voices of espeak-ng are not installed.</source>
        <translation>الأصوات العربية والفارسية لـ espeak-ng غير مثبّتة.</translation>
    </message>
    <message>
        <source>There is no sound device to play the speech on.</source>
        <translation>لا يوجد جهاز صوت لتشغيل الكلام عليه.</translation>
    </message>
    <message>
        <source>eSpeak NG (libespeak-ng1) is not installed.</source>
        <translation>محرّك الكلام eSpeak NG (libespeak-ng1) غير مثبّت.</translation>
    </message>
</context>
<context>
    <name>SpellingTools</name>
    <message>
        <source>No suggestions</source>
        <translation>لا توجد اقتراحات</translation>
    </message>
    <message>
        <source>Add to dictionary</source>
        <translation>إضافة إلى القاموس</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Check spelling</source>
        <translation>التدقيق الإملائي</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>الفارسية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>No %1 dictionary: install %2</source>
        <translation>لا يوجد قاموس للغة %1: ثبّت الحزمة %2</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>standard input could not be read: %1</source>
        <translation>تعذرت قراءة الدخل القياسي: %1</translation>
    </message>
    <message>
        <source>standard input is a folder, not text</source>
        <translation>الدخل القياسي مجلد وليس نصًا</translation>
    </message>
    <message>
        <source>standard input is closed</source>
        <translation>الدخل القياسي مغلق</translation>
    </message>
    <message>
        <source>standard output could not be written: %1</source>
        <translation>تعذرت الكتابة في الخرج القياسي: %1</translation>
    </message>
    <message>
        <source>standard output is closed</source>
        <translation>الخرج القياسي مغلق</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>الملف ليس نصًا بترميز UTF-8.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>أُلغي.</translation>
    </message>
    <message>
        <source>The file grew too large while it was read.</source>
        <translation>كبر الملف أكثر من اللازم أثناء قراءته.</translation>
    </message>
    <message>
        <source>The file is too large to open (more than %1 MB).</source>
        <translation>الملف أكبر من أن يُفتح (أكثر من %1 ميغابايت).</translation>
    </message>
</context>
<context>
    <name>TextKeeper</name>
    <message>
        <source>A text kept from the last run was cut short on the disk: what was left of it is first in Recent texts, but its end may be missing.</source>
        <translation>نصٌّ حُفظ من التشغيل السابق قُطع على القرص: ما بقي منه أول «النصوص الأخيرة»، لكن قد تنقصه نهايته.</translation>
    </message>
</context>
<context>
    <name>TextSender</name>
    <message>
        <source>Not available: the X server does not offer the XTest extension.</source>
        <translation>غير متاح: لا يوفّر خادم X الامتداد XTest.</translation>
    </message>
    <message>
        <source>Not available on this display (%1).</source>
        <translation>غير متاح في بيئة العرض هذه (%1).</translation>
    </message>
    <message>
        <source>Not available on Wayland here: Zarnab was built without Wayland&apos;s client library. Copy the text and paste it there instead.</source>
        <translation>غير متاح على Wayland هنا: بُني زرنب دون مكتبة عميل Wayland. انسخ النص والصقه هناك بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>Not available on Wayland here: this desktop offers programs no virtual keyboard (GNOME and KDE Plasma do not; sway, labwc, Hyprland and wayfire do). Copy the text and paste it there instead.</source>
        <translation>غير متاح على Wayland هنا: لا يتيح سطح المكتب هذا للبرامج لوحة مفاتيح افتراضية (لا يتيحها GNOME ولا KDE Plasma؛ ويتيحها sway وlabwc وHyprland وwayfire). انسخ النص والصقه هناك بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>Not available on Wayland here: this desktop does not let programs give the focus back to another program&apos;s window (sway, labwc, Hyprland and wayfire do). Copy the text and paste it there instead.</source>
        <translation>غير متاح على Wayland هنا: لا يسمح سطح المكتب هذا للبرامج بإعادة التركيز إلى نافذة برنامج آخر (يسمح بذلك sway وlabwc وHyprland وwayfire). انسخ النص والصقه هناك بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>Not available on Wayland here: the compositor refused Zarnab a virtual keyboard.</source>
        <translation>غير متاح على Wayland هنا: رفض المُركِّب منح زرنب لوحة مفاتيح افتراضية.</translation>
    </message>
    <message>
        <source>Not available on Wayland here: Zarnab could not open a connection of its own to the compositor.</source>
        <translation>غير متاح على Wayland هنا: تعذّر على زرنب فتح اتصال خاص به بالمُركِّب.</translation>
    </message>
</context>
<context>
    <name>TextTools</name>
    <message>
        <source>the %1 dictionary could not be loaded</source>
        <translation>تعذّر تحميل قاموس %1</translation>
    </message>
    <message>
        <source>usage: zarnab --candidates fa|ar WORD...</source>
        <translation>الاستخدام: zarnab --candidates fa|ar كلمة...</translation>
    </message>
    <message>
        <source>unknown language code &quot;%1&quot;: use fa or ar</source>
        <translation>رمز لغة غير معروف «%1»: استخدم fa أو ar</translation>
    </message>
    <message>
        <source>the word is not valid UTF-8</source>
        <translation>الكلمة ليست بترميز UTF-8 صالح</translation>
    </message>
    <message>
        <source>standard input is not valid UTF-8</source>
        <translation>الدخل القياسي ليس بترميز UTF-8 صالح</translation>
    </message>
    <message>
        <source>the keyboard layouts could not be compiled (is xkb-data installed?)</source>
        <translation>تعذّر تجميع تخطيطات لوحة المفاتيح (هل الحزمة xkb-data مثبّتة؟)</translation>
    </message>
    <message>
        <source>no Persian or Arabic dictionary is installed: install %1 or %2</source>
        <translation>لا يوجد قاموس فارسي أو عربي مثبّت: ثبّت %1 أو %2</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Zarnab did not end normally last time. Your text was kept: it is first in Recent texts, in the menu (%1).</source>
        <translation>لم ينتهِ زرنب انتهاءً عاديًا في المرة الماضية. حُفظ نصك: إنه الأول في «النصوص الأخيرة» في القائمة (%1).</translation>
    </message>
</context>
<context>
    <name>TranslationColumn</name>
    <message>
        <source>French</source>
        <translation>الفرنسية</translation>
    </message>
    <message>
        <source>English</source>
        <translation>الإنجليزية</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>الإسبانية</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>الإيطالية</translation>
    </message>
    <message>
        <source>German</source>
        <translation>الألمانية</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>التركية</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>الروسية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>الفارسية</translation>
    </message>
    <message>
        <source>Translate into %1</source>
        <translation>الترجمة إلى %1</translation>
    </message>
    <message>
        <source>Opens a translation of the text into %1 in the web browser</source>
        <translation>يفتح ترجمة النص إلى %1 في متصفح الويب</translation>
    </message>
</context>
<context>
    <name>Transliterator</name>
    <message>
        <source>a line that is not a language, a spelling and a word</source>
        <translation>سطر ليس لغةً وتهجئةً وكلمة</translation>
    </message>
</context>
<context>
    <name>TypingModes</name>
    <message>
        <source>Latin</source>
        <translation>لاتيني</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>عربي</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>فارسي</translation>
    </message>
    <message>
        <source>Arabic from Latin</source>
        <translation>عربي بحروف لاتينية</translation>
    </message>
    <message>
        <source>Persian from Latin</source>
        <translation>فارسي بحروف لاتينية</translation>
    </message>
</context>
<context>
    <name>UserFile</name>
    <message>
        <source>larger than %1 MB</source>
        <translation>أكبر من %1 ميغابايت</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>ليس بترميز UTF-8 صالح</translation>
    </message>
    <message>
        <source>not a list of this kind</source>
        <translation>ليس قائمة من هذا النوع</translation>
    </message>
    <message>
        <source>cut off</source>
        <translation>مبتور</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>مجلد وليس ملفًا</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>أُلغي</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>not a regular file (a device)</source>
        <translation>ليس ملفًا عاديًا (جهاز)</translation>
    </message>
    <message>
        <source>not a regular file (a named pipe)</source>
        <translation>ليس ملفًا عاديًا (أنبوب مسمى)</translation>
    </message>
    <message>
        <source>the file was not opened</source>
        <translation>لم يُفتح الملف</translation>
    </message>
</context>
<context>
    <name>WordStore</name>
    <message>
        <source>a line that is not a word and a count</source>
        <translation>سطر ليس كلمة وعددًا</translation>
    </message>
    <message>
        <source>%1 is being written by another copy of Zarnab</source>
        <translation>تكتب نسخة أخرى من زرنب %1 الآن</translation>
    </message>
</context>
<context>
    <name>WriteNotes</name>
    <message>
        <source>Could not save %1 in %2: %3.</source>
        <translation>تعذّر حفظ %1 في %2: %3.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Cannot type into other windows: %1</source>
        <translation>تتعذّر الكتابة في النوافذ الأخرى: %1</translation>
    </message>
</context>
</TS>
