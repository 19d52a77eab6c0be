// Typing through Zarnab's IBus engine, with a stand-in engine on the private
// channel: what each edit sends, where it goes when the engine has no field
// or is gone, and the channel's refusals.
#include "EngineChannel.h"
#include "EngineOffer.h"
#include "IBusTextSender.h"
#include "NoFocusPlatform.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <mutex>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Answers each request with `answer`, noting the packets it got.
class StandInEngine
{
public:
    // The reply byte for each request. It is atomic because serve() reads it on its own thread;
    // Done stands unless a test sets something else, as edits() does.
    std::atomic<char> answer{char(EngineChannel::Reply::Done)};

    // Listens before the thread starts, so once this returns true a sender can connect even if
    // serve() has not reached its first poll. On failure m_fd stays negative and stop() has
    // nothing to undo.
    bool start()
    {
        std::string error;
        m_fd = EngineChannel::listenSocket(&error);
        if (m_fd < 0)
            return false;
        m_thread = std::thread([this] { serve(); });
        return true;
    }
    // The first call leaves m_fd at -1, so a second one returns at once. engineGoneMidSentence()
    // relies on that: it stops the engine itself and the destructor then calls this again.
    void stop()
    {
        if (m_fd < 0)
            return;
        m_stop = true;
        // The thread must be joined before the descriptor is closed, since serve() polls and
        // accepts on it. An idle loop sees m_stop within its 20 ms poll; one waiting on a silent
        // peer can take up to 5 seconds.
        m_thread.join();
        close(m_fd);
        // Closing a Unix socket leaves its file behind, so the file is removed too. The path comes
        // from XDG_RUNTIME_DIR, which must still be what it was in start().
        unlink(EngineChannel::socketPath().c_str());
        m_fd = -1;
    }
    ~StandInEngine() { stop(); }
    std::vector<std::string> packets()
    {
        // Hands out a copy made under the lock, so a test can walk it while serve() goes on
        // appending.
        std::lock_guard lock(m_mutex);
        return m_packets;
    }

private:
    void serve()
    {
        while (!m_stop) {
            pollfd p{m_fd, POLLIN, 0};
            // The short timeout is what lets the loop look at m_stop again; a timeout (0) and an
            // error (-1) both go back to that test.
            if (poll(&p, 1, 20) != 1)
                continue;
            const int peer = EngineChannel::acceptPeer(m_fd);
            if (peer < 0)
                continue;
            pollfd q{peer, POLLIN, 0};
            // Room for the operation's letter and the longest text, so one recv takes the largest
            // packet a sender may send.
            std::string packet(EngineChannel::kMaxText + 1, '\0');
            // A peer that connects and says nothing is dropped after 5 seconds; one that hangs up
            // without sending gives n = 0 and is not noted.
            if (poll(&q, 1, 5000) == 1) {
                const ssize_t n = recv(peer, packet.data(), packet.size(), 0);
                if (n > 0) {
                    packet.resize(std::size_t(n));
                    {
                        std::lock_guard lock(m_mutex);
                        // Noted before the reply goes out: once the sender has its answer the
                        // packet is already in the list, and edits() can count packets without
                        // waiting.
                        m_packets.push_back(packet);
                    }
                    const char a = answer;
                    // With MSG_NOSIGNAL a peer that has already hung up gives an error here
                    // instead of a SIGPIPE that would end the test program.
                    send(peer, &a, 1, MSG_NOSIGNAL);
                }
            }
            // One request per connection: the next packet comes through a new accept.
            close(peer);
        }
    }

    // Negative while nothing listens. It changes only before the thread starts and after it is
    // joined, so it needs no lock, unlike m_packets.
    int m_fd = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<std::string> m_packets;
};

// The display server's sender, noting what it was asked.
class NotingSender : public TextSender
{
public:
    // Borrowed, not owned: it points at the test's m_fallback, which has to outlive this sender.
    QStringList *log;
    explicit NotingSender(QStringList *l)
        : log(l)
    {
    }
    QString typingUnavailable() const override { return QStringLiteral("no display"); }
    QString pasteUnavailable() const override { return QStringLiteral("no display"); }
    // Answers Sent like a working engine does, so a result alone does not tell which way an edit
    // went; the log does.
    Result sendText(const QString &text) override
    {
        *log << QStringLiteral("text:") + text;
        return Result::Sent;
    }
    Result sendKey(Key key) override
    {
        *log << (key == Key::BackSpace ? QStringLiteral("BackSpace") : QStringLiteral("Return"));
        return Result::Sent;
    }
    bool hasPreviousWindow() const override { return false; }
    void pasteIntoPrevious(PasteKeys) override { *log << QStringLiteral("paste"); }
};

// Mixes UTF-8 lengths: two-byte letters and a vowel mark, a three-byte non-joiner, a space and a
// four-byte emoji that is a surrogate pair in QString. That is 9 UTF-16 units but 18 bytes, 19
// with the packet's letter.
const QString kWord = QStringLiteral(u"\u0628\u0627\u064e\u0628\u200c\u0647 \U0001F600");

} // namespace

class TestIBusSender : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function and each data row. The variable has to be set
    // before any socket path is asked for, and a new sender forgets that an earlier engine had
    // typed.
    void init()
    {
        m_runtime.reset(new QTemporaryDir);
        qputenv("XDG_RUNTIME_DIR", m_runtime->path().toLocal8Bit());
        m_fallback.clear();
        m_sender = std::make_unique<IBusTextSender>(std::make_unique<NotingSender>(&m_fallback));
    }

    void edits_data()
    {
        QTest::addColumn<char>("answer");
        QTest::addColumn<int>("edit");        // 0 text, 1 BackSpace, 2 Return
        QTest::addColumn<QByteArray>("packet");
        QTest::addColumn<QStringList>("fallback");
        // A packet is one letter for the operation and then the text in UTF-8; the two keys are a
        // letter alone.
        const QByteArray text = "t" + kWord.toUtf8();
        const char done = char(EngineChannel::Reply::Done), none = char(EngineChannel::Reply::NoClient),
                   refused = char(EngineChannel::Reply::Refused);
        QTest::newRow("text, exactly") << done << 0 << text << QStringList();
        QTest::newRow("BackSpace") << done << 1 << QByteArray("b") << QStringList();
        QTest::newRow("Return") << done << 2 << QByteArray("r") << QStringList();
        // Any reply but Done in these rows passes the same edit on to the fallback, once, though
        // the engine did get the packet.
        QTest::newRow("no field has the engine") << none << 0 << text << QStringList{QStringLiteral("text:") + kWord};
        QTest::newRow("no field, BackSpace") << none << 1 << QByteArray("b") << QStringList{QStringLiteral("BackSpace")};
        QTest::newRow("refused") << refused << 2 << QByteArray("r") << QStringList{QStringLiteral("Return")};
    }
    void edits()
    {
        QFETCH(char, answer);
        QFETCH(int, edit);
        QFETCH(QByteArray, packet);
        QFETCH(QStringList, fallback);
        StandInEngine engine;
        engine.answer = answer;
        QVERIFY(engine.start());
        const TextSender::Result result = edit == 0 ? m_sender->sendText(kWord)
                                                    : m_sender->sendKey(edit == 1 ? TextSender::Key::BackSpace
                                                                                  : TextSender::Key::Return);
        QCOMPARE(result, TextSender::Result::Sent);
        // Exactly one packet: no probe before the edit and no second try. It is counted before
        // typingUnavailable() is called, because a question to the engine would be noted as a
        // packet as well.
        QCOMPARE(engine.packets().size(), std::size_t(1));
        QCOMPARE(QByteArray::fromStdString(engine.packets().front()), packet);
        QCOMPARE(m_fallback, fallback);
        // A running engine makes the mode available where the display has none.
        QVERIFY(m_sender->typingUnavailable().isEmpty());
    }

    void withoutEngineTheDisplayTypes()
    {
        // This sender has had no engine answer it, so a missing one is no failure: the display's
        // reason shows through and the text goes straight to the fallback. engineGoneMidSentence()
        // covers the other case.
        QCOMPARE(m_sender->typingUnavailable(), QStringLiteral("no display"));
        QCOMPARE(m_sender->sendText(kWord), TextSender::Result::Sent);
        QCOMPARE(m_fallback, QStringList{QStringLiteral("text:") + kWord});
    }

    // Gone after it typed: the next edit is refused and told, never typed
    // another way; the one after goes the display's way.
    void engineGoneMidSentence()
    {
        QSignalSpy notices(m_sender.get(), &TextSender::notice);
        StandInEngine engine;
        QVERIFY(engine.start());
        // This success is what makes the later absence a failure; without it the next text would
        // simply go to the display.
        QCOMPARE(m_sender->sendText(QStringLiteral(u"\u0628")), TextSender::Result::Sent);
        engine.stop();
        QCOMPARE(m_sender->sendText(QStringLiteral(u"\u0627")), TextSender::Result::Failed);
        QCOMPARE(notices.size(), 1);
        QVERIFY(m_fallback.isEmpty());
        // Only this third letter reaches the fallback. The refused one is not kept and sent later,
        // and no second notice follows.
        QCOMPARE(m_sender->sendText(QStringLiteral(u"\u0647")), TextSender::Result::Sent);
        QCOMPARE(m_fallback, QStringList{QStringLiteral(u"text:\u0647")});
        QCOMPARE(notices.size(), 1);
    }

    // A text longer than a packet goes in several, none cutting a character.
    void longTextInPackets()
    {
        StandInEngine engine;
        QVERIFY(engine.start());
        QString text;
        // Each round adds 16 bytes in characters of one to four bytes, so a cut by byte count
        // alone could land inside one.
        while (text.toUtf8().size() < 3 * int(EngineChannel::kMaxText))
            text += QStringLiteral(u"\u0633\u0644\u0627\u0645\u200c\U0001F600 ");
        QCOMPARE(m_sender->sendText(text), TextSender::Result::Sent);
        QByteArray joined;
        for (const std::string &p : engine.packets()) {
            QCOMPARE(p.front(), 't');
            QVERIFY(p.size() - 1 <= EngineChannel::kMaxText);
            const QByteArray piece = QByteArray::fromStdString(p.substr(1));
            // A cut character would decode to U+FFFD, which encodes to other bytes, so the round
            // trip would not match.
            QCOMPARE(QString::fromUtf8(piece).toUtf8(), piece);   // whole characters only
            joined += piece;
        }
        // The text has at least three times kMaxText bytes, hence at least three packets; joined
        // in order of arrival they must give it back whole.
        QVERIFY(engine.packets().size() >= 3);
        QCOMPARE(QString::fromUtf8(joined), text);
    }

    // The folder must be this user's alone: else no engine listens, and
    // nothing is sent to one that does.
    void sharedFolderRefused()
    {
        StandInEngine engine;
        QVERIFY(engine.start());
        const QByteArray folder = QFile::encodeName(m_runtime->path() + QStringLiteral("/zarnab"));
        struct stat st {};
        QCOMPARE(lstat(folder.constData(), &st), 0);
        // The mask drops the file type from st_mode and leaves the permission bits.
        QCOMPARE(st.st_mode & 0777, mode_t(0700));
        QCOMPARE(chmod(folder.constData(), 0755), 0);
        // The engine still runs and its socket is still there; the folder's mode alone makes it
        // unreachable. 0755 lets others only read and enter, and that is already too much.
        QCOMPARE(EngineChannel::request(EngineChannel::Op::Probe), EngineChannel::Reply::Unreachable);
        std::string error;
        QCOMPARE(EngineChannel::listenSocket(&error), -1);
        QVERIFY(!error.empty());
        QCOMPARE(chmod(folder.constData(), 0700), 0);
        // The same engine answers again once the mode is back, so the failed listenSocket() call
        // did not disturb the first socket.
        QCOMPARE(EngineChannel::request(EngineChannel::Op::Probe), EngineChannel::Reply::Done);
    }

    void noRuntimeFolderNoChannel()
    {
        // Unset for this test only: init() sets it again before the next one.
        qunsetenv("XDG_RUNTIME_DIR");
        QVERIFY(EngineChannel::socketPath().empty());
        std::string error;
        QCOMPARE(EngineChannel::listenSocket(&error), -1);
        QCOMPARE(EngineChannel::request(EngineChannel::Op::Probe), EngineChannel::Reply::Unreachable);
    }

    // Through Xwayland only where a native window would take the focus,
    // and only while typing into others; a platform the user chose stays.
    void xwaylandWhereNeeded_data()
    {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("x11");
        QTest::addColumn<QByteArray>("desktop");
        QTest::addColumn<bool>("typing");
        QTest::addColumn<bool>("xwayland");
        // A true row needs all of these at once: no chosen platform, a Wayland display, an X11
        // display, GNOME or KDE, and typing into others. The false rows below each take one of
        // them away.
        QTest::newRow("GNOME on Wayland") << QByteArray() << QByteArray("wayland-0") << QByteArray(":0")
                                          << QByteArray("GNOME") << true << true;
        // The desktop can be a list parted by colons, so GNOME has to be found as one entry of it.
        QTest::newRow("Ubuntu's GNOME") << QByteArray() << QByteArray("wayland-0") << QByteArray(":0")
                                        << QByteArray("ubuntu:GNOME") << true << true;
        QTest::newRow("KDE on Wayland") << QByteArray() << QByteArray("wayland-0") << QByteArray(":1")
                                        << QByteArray("KDE") << true << true;
        QTest::newRow("not typing into others") << QByteArray() << QByteArray("wayland-0") << QByteArray(":0")
                                                << QByteArray("GNOME") << false << false;
        QTest::newRow("sway stays native") << QByteArray() << QByteArray("wayland-1") << QByteArray(":0")
                                           << QByteArray("sway") << true << false;
        QTest::newRow("no Xwayland") << QByteArray() << QByteArray("wayland-0") << QByteArray()
                                     << QByteArray("GNOME") << true << false;
        QTest::newRow("GNOME on X11") << QByteArray() << QByteArray() << QByteArray(":0")
                                      << QByteArray("GNOME") << true << false;
        QTest::newRow("the user's own choice") << QByteArray("wayland") << QByteArray("wayland-0")
                                               << QByteArray(":0") << QByteArray("GNOME") << true << false;
    }
    void xwaylandWhereNeeded()
    {
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, x11);
        QFETCH(QByteArray, desktop);
        QFETCH(bool, typing);
        QFETCH(bool, xwayland);
        // The braces fill the first argument by position, and all four values have one type, so
        // the compiler would not catch two of them swapped.
        QCOMPARE(NoFocusPlatform::needsXwayland({platform, wayland, x11, desktop}, typing), xwayland);
    }

    // Our engine joins GNOME's input sources at the end, once; a text that
    // is not a list of sources changes nothing.
    void gnomeSourcesGainTheEngine_data()
    {
        QTest::addColumn<QString>("sources");
        QTest::addColumn<QString>("after");
        const QString ours = QStringLiteral("('ibus', 'zarnab-fa')");
        // An empty list is printed with its type in front; that prefix and the line's end must not
        // reach the result.
        QTest::newRow("empty") << QStringLiteral("@a(ss) []\n") << u'[' + ours + u']';
        QTest::newRow("one layout") << QStringLiteral("[('xkb', 'us')]\n") << QStringLiteral("[('xkb', 'us'), ") + ours + u']';
        QTest::newRow("two") << QStringLiteral("[('xkb', 'us'), ('ibus', 'mozc-jp')]")
                             << QStringLiteral("[('xkb', 'us'), ('ibus', 'mozc-jp'), ") + ours + u']';
        // Comes back unchanged, not empty: an empty result is kept for text that is no list, as in
        // the rows below.
        QTest::newRow("there already") << QStringLiteral("[('xkb', 'de'), ('ibus', 'zarnab-fa')]")
                                       << QStringLiteral("[('xkb', 'de'), ('ibus', 'zarnab-fa')]");
        QTest::newRow("not a list") << QStringLiteral("No such schema") << QString();
        QTest::newRow("cut short") << QStringLiteral("[('xkb', 'us'") << QString();
        QTest::newRow("nothing") << QString() << QString();
    }
    void gnomeSourcesGainTheEngine()
    {
        QFETCH(QString, sources);
        QFETCH(QString, after);
        QCOMPARE(EngineOffer::withEngine(sources, QStringLiteral("zarnab-fa")), after);
    }

private:
    // Members go in reverse order, so the sender, whose fallback writes to m_fallback, is
    // destroyed before the list and the folder.
    std::unique_ptr<QTemporaryDir> m_runtime;
    QStringList m_fallback;
    std::unique_ptr<IBusTextSender> m_sender;
};

QTEST_GUILESS_MAIN(TestIBusSender)
#include "tst_ibussender.moc"
