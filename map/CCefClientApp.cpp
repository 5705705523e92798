/*
 * Sets up the web engine for the map pages in two stages. PrepareProcess sets process flags before
 * the application exists. Start then builds one profile with the map page scheme, locked-down
 * settings, the program's user agent and a script injected into every frame. That script lets the
 * page's app.jsInvokeCPlusPlus reach the host: the call becomes a window.prompt whose message is
 * kNativeCallMarker and whose default text is a JSON name and argument list. InvokeNative handles
 * such a call given its name and string arguments. The message box and link opener are function
 * members whose defaults are set in the constructor.
 */
#include "map/CCefClientApp.h"

#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

#include "map/MapNotify.h"
#include "map/MapPageScheme.h"
#include "map/MapPages.h"

const char CCefClientApp::kExtensionSource[] =
    "var app;if (!app)  app = {};(function() {  app.jsInvokeCPlusPlus = function(v1, v2) {    native function "
    "jsInvokeCPlusPlus();    return jsInvokeCPlusPlus(v1, v2);  };})();";
// Fixes the wrapper's length at 171 characters, so any edit to its text must change this count
// too.
static_assert(sizeof CCefClientApp::kExtensionSource - 1 == 171);

const char CCefClientApp::kNativeCallMarker[] = "\x01norvik-native-call";
const char CCefClientApp::kProgramAgent[] = "Velidor/" NORVIK_VERSION;

// An agent "... QtWebEngine/x Chrome/y" gets the engine token replaced by kProgramAgent. An agent
// without that token gets kProgramAgent appended after a space, and an empty one becomes
// kProgramAgent alone. An agent already holding kProgramAgent gains no second copy.
QString CCefClientApp::UserAgent(const QString& engineAgent) {
    static const QRegularExpression engine(QStringLiteral("\\bQtWebEngine/\\S+"));
    const QString program = QString::fromLatin1(kProgramAgent);
    QString agent = engineAgent;
    agent.replace(engine, program);
    if (!agent.contains(program)) agent = agent.isEmpty() ? program : agent + ' ' + program;
    return agent;
}

void CCefClientApp::PrepareProcess() {
    RegisterMapPageScheme();
    // The flag is added once. An existing value gets a space and the flag, and a value that
    // already contains it is left untouched.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--disable-extensions")) {
        if (!flags.isEmpty()) flags += ' ';
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + "--disable-extensions");
    }
    // When the effective user is root and no value was set, the engine's sandbox is switched off.
    // A value the user set is kept.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Qt requires this attribute before the application object exists, so PrepareProcess must run
    // before QApplication is created.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

CCefClientApp::CCefClientApp(QObject* notifyTarget, const QString& storageName, QObject* parent)
    : QObject(parent), m_notifyTarget(notifyTarget), m_storageName(storageName) {
    // The default message box shows on the active window.
    m_messageBox = [](const QString& text, const QString& caption) {
        QMessageBox::information(QApplication::activeWindow(), caption, text, QMessageBox::Ok);
    };
    m_linkOpener = [](const QUrl& url) { QDesktopServices::openUrl(url); };
}

CCefClientApp::~CCefClientApp() = default;

namespace {

// The native call: the page waits on a prompt that carries the function's name and its string
// arguments (others read as empty, as a native handler reads them). Arguments left out by the
// caller, which the wrapper forwards as undefined, are not counted. Kept where page scripts cannot
// replace it.
const char kNativeCall[] = R"JS(
(function() {
  var ask = window.prompt.bind(window);
  Object.defineProperty(window, "__norvikNativeCall", {
    enumerable: false, configurable: false, writable: false,
    value: function(name, list) {
      var n = list.length;
      while (n > 0 && list[n - 1] === undefined) --n;
      var args = [];
      for (var i = 0; i < n; ++i) args.push(typeof list[i] === "string" ? list[i] : "");
      var r = ask("%1", JSON.stringify({name: name, args: args}));
      return r === null || r === "" ? undefined : parseInt(r, 10);
    }
  });
})();
)JS";

// Each "native function NAME();" becomes a function that makes the native call NAME.
QString BindNativeFunctions(const QString& source) {
    // "native function foo();" becomes "var foo = function() { return __norvikNativeCall('foo',
    // arguments); };", with the captured name used in both places.
    static const QRegularExpression native(QStringLiteral("native function (\\w+)\\(\\);"));
    QString out = source;
    out.replace(native, QStringLiteral("var \\1 = function() { return __norvikNativeCall('\\1', arguments); };"));
    return out;
}

const char kGlobals[] = R"JS(
window.jsValue = "C++ created Value!";
(function() {
  var myval = "";
  var obj = {};
  Object.defineProperty(obj, "myval", {
    enumerable: true,
    get: function() { return myval; },
    set: function(v) {
      if (typeof v !== "string") throw new Error("Invalid value type");
      myval = v;
    }
  });
  window.myobject = obj;
})();
)JS";

}  // namespace

QString CCefClientApp::PageGlobalsScript() {
    const QString marker = QString::fromLatin1(kNativeCallMarker).replace(QChar(1), QStringLiteral("\\u0001"));
    const QString globals = QString::fromLatin1(kNativeCall).arg(marker) +
                            BindNativeFunctions(QString::fromLatin1(kExtensionSource)) + QString::fromLatin1(kGlobals);
    // Run as top-level script (its "var app" is a global), and only in the program's own pages.
    QString quoted = QString::fromUtf8(QJsonDocument(QJsonArray{globals}).toJson(QJsonDocument::Compact));
    // The globals are encoded as a one-element JSON array, and dropping the brackets leaves an
    // escaped JSON string (["x"] becomes "x"). That string is also a valid JavaScript string
    // literal.
    quoted = quoted.mid(1, quoted.size() - 2);
    // (0, eval) is an indirect eval, which is what runs the globals in the global scope.
    return QStringLiteral("(function() {\n  if (location.protocol !== \"%1:\" || location.host !== \"%2\") return;\n"
                          "  (0, eval)(%3);\n})();\n")
        .arg(QLatin1String(kMapScheme), QLatin1String(kMapHost), quoted);
}

// Only http and https return true, even when no opener is set. Any other scheme returns false and
// is left to the caller.
bool CCefClientApp::OpenLinkOutside(const QUrl& url) const {
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) return false;
    if (m_linkOpener) m_linkOpener(url);
    return true;
}

// Before Start there is no scheme handler, so the folder is ignored and PageFolder returns an
// empty string.
void CCefClientApp::SetPageFolder(const QString& folder) {
    if (m_scheme) m_scheme->SetFolder(folder);
}

QString CCefClientApp::PageFolder() const { return m_scheme ? m_scheme->Folder() : QString(); }

void CCefClientApp::Start() {
    // The profile is built on the first call only; later calls just post the notification again.
    if (!m_profile) {
        RegisterMapPageScheme();  // in case PrepareProcess did not run; before the first profile
        // With no storage name the profile is unnamed, which Qt makes off-the-record; only a named
        // profile gets a cache path.
        m_profile = m_storageName.isEmpty() ? new QWebEngineProfile(this) : new QWebEngineProfile(m_storageName, this);
        if (!m_storageName.isEmpty()) {
            const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
            if (!cache.isEmpty()) m_profile->setCachePath(QDir(cache).filePath("Velidor/WebEngine"));
        }
        m_profile->setHttpUserAgent(UserAgent(m_profile->httpUserAgent()));
        m_scheme = new CMapPageSchemeHandler(MapResourceFolder(), this);
        m_profile->installUrlSchemeHandler(kMapScheme, m_scheme);
        QWebEngineSettings* s = m_profile->settings();
        // No page is local content; should one be, it reads no file and reaches nothing remote.
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);  // the host shows its own
        s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);  // no popups, see createWindow

        QWebEngineScript globals;
        globals.setName("norvik-page-globals");
        globals.setSourceCode(PageGlobalsScript());
        // Injected at document creation so the globals exist before any page script. It also runs
        // in subframes, where the script's own protocol and host check still applies.
        globals.setInjectionPoint(QWebEngineScript::DocumentCreation);
        globals.setWorldId(QWebEngineScript::MainWorld);
        globals.setRunsOnSubFrames(true);
        m_profile->scripts()->insert(globals);
    }
    // Posted rather than sent, so the target handles it from its event loop after Start returns.
    if (m_notifyTarget) QCoreApplication::postEvent(m_notifyTarget, new CMapNotifyEvent(kNotifyContextReady));
}

// Names other than jsInvokeCPlusPlus give no value. app.jsInvokeCPlusPlus("a") forwards an
// undefined second argument, which the page drops, so args has one entry and the answer is 2.
// Non-string arguments arrive as empty strings.
std::optional<int> CCefClientApp::InvokeNative(const QString& name, const QStringList& args) {
    if (name != QLatin1String("jsInvokeCPlusPlus")) return std::nullopt;
    if (args.size() != 2) return 2;
    QString text = QStringLiteral("jsInvokeCPlusPlus(%1,%2)").arg(args[0], args[1]);
    // The text is cut to kMessageCapacity - 1 UTF-16 units. With a capacity of 10, nine units are
    // kept, or eight when the ninth is a high surrogate.
    if (text.size() > kMessageCapacity - 1) {
        int keep = kMessageCapacity - 1;
        if (text.at(keep - 1).isHighSurrogate()) --keep;  // never half a character
        text.truncate(keep);
    }
    if (m_messageBox) m_messageBox(text, QStringLiteral("jsInvokeCPlusPlus"));
    return 0;
}
