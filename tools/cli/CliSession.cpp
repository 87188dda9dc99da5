/*
 * Builds the SNMP settings for one command-line run: the CliSession constructor loads the message
 * files, creates the SNMP engine if none exists, reads defaults from a configuration file and the
 * environment, applies the command-line options and the agent address, and raises the SNMPv3 boots
 * counter when needed. A failure is recorded through Fail in error_ and exitCode_ rather than
 * thrown. Security, scope and device settings go into the shared globals gSNMPSecurity, gSNMPScope
 * and gSNMPDevice. Timeout and retries stay in the session and reach each request through
 * Configure. File defaults come first, then environment variables, then options, so a later source
 * replaces an earlier one. WalkRows drives a table walk either step by step or inside a Qt event
 * loop.
 */
#include "CliSession.h"

#include "base/ErrorCatalog.h"
#include "base/TvException.h"
#include "base/TvSNMPVarDef.h"
#include "profile/TvIni.h"
#include "snmp/SNMPGlobals.h"
#include "snmp/SnmpEventProcessor.h"
#include "snmp/TvBootCounter.h"
#include "snmp/TvSNMPEngine.h"
#include "snmp/TvSNMPRequest.h"
#include "values/TvSecret.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>

namespace {

// Succeeds only if the whole of text is a base-10 number, strtol reported no overflow, and the
// result lies in [lo, hi]. For example, "8080" with 1..65535 gives true, while "80x" or "99999"
// gives false. out is written whenever text is non-empty, even when the check fails.
bool ToInt(const std::string& text, long lo, long hi, long& out) {
    // On an empty string strtol would stop at once with *end == '\0' and yield 0, so the empty
    // case must be rejected here.
    if (text.empty())
        return false;
    char* end = nullptr;
    // strtol sets ERANGE on overflow but never clears errno, so it is reset first.
    errno = 0;
    out = std::strtol(text.c_str(), &end, 10);
    return *end == '\0' && errno == 0 && out >= lo && out <= hi;
}

// The tokens of net-snmp's snmp.conf that the companion takes from its configuration file, and the
// environment variables that stand for some of them.
struct DefaultToken {
    // Matched exactly and case-sensitively against the first word of a configuration-file line.
    const char* Name;
    const char* Variable; // null: only in the file
    // Stores a value into the shared security settings; the same function serves both the file
    // line and the environment variable.
    void (*Apply)(const std::string& value);
};
// defCommunity fills both communities and defPassphrase fills both passwords, so a later
// defAuthPassphrase or defPrivPassphrase line in the file replaces just one of them again.
constexpr DefaultToken kDefaultTokens[] = {
    {"defCommunity", "QTR_CLI_COMMUNITY",
     [](const std::string& v) {
         TvSecret::Replace(gSNMPSecurity.ReadCommunity, v);
         TvSecret::Replace(gSNMPSecurity.WriteCommunity, v);
     }},
    {"defSecurityName", nullptr, [](const std::string& v) { gSNMPSecurity.SecurityName = v; }},
    {"defAuthPassphrase", "QTR_CLI_AUTH_PASSWORD",
     [](const std::string& v) { TvSecret::Replace(gSNMPSecurity.AuthPassword, v); }},
    {"defPrivPassphrase", "QTR_CLI_PRIV_PASSWORD",
     [](const std::string& v) { TvSecret::Replace(gSNMPSecurity.PrivPassword, v); }},
    {"defPassphrase", nullptr,
     [](const std::string& v) {
         TvSecret::Replace(gSNMPSecurity.AuthPassword, v);
         TvSecret::Replace(gSNMPSecurity.PrivPassword, v);
     }},
};

// Strips spaces, tabs and carriage returns from both ends; an empty or all-blank text gives an
// empty string.
std::string TrimBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    // For "  x y\t", first is 2 and the last kept index is 4, so substr(2, 3) gives "x y".
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

// A non-empty QTR_CLI_CONF names the file directly, and an empty one counts as unset. Otherwise
// the path is qtr5190mx-cli/snmp.conf under the user's generic config location, converted with the
// local file-name encoding.
std::string CliConfigFile() {
    if (const char* named = std::getenv("QTR_CLI_CONF"); named && *named)
        return named;
    return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
               .toStdString() +
           "/qtr5190mx-cli/snmp.conf";
}

// Splits "OID:SYNTAX", or with withValue "OID:SYNTAX=VALUE", into out. The first '=' ends the
// head, so a value may contain '=' and ':'. The last ':' of the head starts the syntax. For
// example, ".1.3.6.1.2.1.1.5.0:0x04=host" gives Oid "1.3.6.1.2.1.1.5.0", Syntax 4 and Value
// "host", provided 4 passes IsKnownSyntax. On failure out may be partly filled.
bool ParseVariable(const std::string& text, bool withValue, CliVariable& out, std::string& error) {
    const size_t eq = withValue ? text.find('=') : std::string::npos;
    if (withValue && eq == std::string::npos) {
        error = "missing =VALUE in " + text;
        return false;
    }
    const std::string head = withValue ? text.substr(0, eq) : text;
    const size_t colon = head.rfind(':');
    if (colon == std::string::npos) {
        error = "expected OID:SYNTAX, got " + head;
        return false;
    }
    out.Oid = head.substr(0, colon);
    // An empty or all-space OID part becomes a single space, the one marker the dotted-number
    // check below lets through.
    if (out.Oid.find_first_not_of(' ') == std::string::npos) {
        out.Oid = " "; // an index-only column: its value comes from the row instance
    } else if (out.Oid.front() == '.') {
        out.Oid.erase(0, 1);
    }
    const std::string syntax = head.substr(colon + 1);
    char* end = nullptr;
    // Base 16 accepts an optional 0x prefix, so "2", "02" and "0x02" all give 2.
    out.Syntax = static_cast<int>(std::strtol(syntax.c_str(), &end, 16));
    // An empty syntax would parse as 0 with end already at the terminator, so it is rejected
    // explicitly.
    if (syntax.empty() || *end != '\0' || !TvItemValue::IsKnownSyntax(out.Syntax)) {
        error = "unknown syntax code " + syntax + " (hexadecimal, e.g. 0x02, 0x4c)";
        return false;
    }
    // Sub-identifiers between single dots: ".", "1..3" and "1.3." name no object.
    bool dotted = !out.Oid.empty() && out.Oid.front() != '.' && out.Oid.back() != '.' &&
                  out.Oid.find("..") == std::string::npos;
    // Any character other than a digit or a dot clears dotted, so "1.3.a" and " 1.3" (with a
    // leading blank) are both rejected.
    for (char c : out.Oid)
        dotted = dotted && (std::isdigit(static_cast<unsigned char>(c)) || c == '.');
    if (!dotted && out.Oid != " ") {
        error = "bad OID " + head.substr(0, colon);
        return false;
    }
    if (withValue) {
        // Everything after the first '=' is taken untrimmed and may be empty.
        out.Value = text.substr(eq + 1);
        out.HasValue = true;
    }
    return true;
}

// Each step can end construction early through Fail; the commands check Ok, Error and ExitCode
// before sending anything.
CliSession::CliSession(const CliContext& ctx) {
    std::error_code ec;
    // Message files are looked up in errMSg beside the executable, found through /proc/self/exe;
    // if that link cannot be read, the current folder is used.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    LoadMessageFiles((ec ? std::string(".") : exe.parent_path().string()) + "/errMSg/");
    // The engine boots counter of the companion lives in its own data folder, not the current one. It
    // is counted (read, raised, written to disk) only by a command that speaks SNMPv3: a community
    // command run from a script every few seconds has no use for it.
    try {
        // The engine is created at most once per process, so a later session reuses it.
        if (!TvSNMPEngine::Instance())
            InitSNMPSession(std::string(), false);
    } catch (const TvException& e) {
        Fail(e.Message(), kExitFailure);
        return;
    }
    // This shared timeout is fixed; -t changes only timeout_, which Configure copies into each
    // request.
    gSNMPTimeout = 200;
    // Options must be parsed before the boots counter, because -v decides whether SNMPv3 is used
    // at all.
    if (!ParseOptions(ctx.Options))
        return;
    if (gSNMPSecurity.Version == 3) {
        try {
            CountEngineBoots(BootCounterFolder("qtr5190mx-cli"));
        } catch (const TvException& e) {
            // Not a usage error: the command line was right, the counter could not be kept.
            Fail(e.Message(), kExitFailure);
            return;
        }
    }
    // Parsed last; a bad agent is already recorded by Fail, so the result is not needed here.
    ParseAgent(ctx.Agent);
}

CliSession::~CliSession() = default;

// Parses the options on a fresh session only to report validity and the error text. The parsing
// still reads the defaults and writes the shared globals as it goes.
bool CliSession::CheckOptions(const std::vector<std::string>& options, std::string& error) {
    CliSession unopened;
    const bool ok = unopened.ParseOptions(options);
    error = unopened.error_;
    return ok;
}

// Same as CheckOptions, for the AGENT argument; on success it writes gSNMPDevice.
bool CliSession::CheckAgent(const std::string& agent, std::string& error) {
    CliSession unopened;
    const bool ok = unopened.ParseAgent(agent);
    error = unopened.error_;
    return ok;
}

// Always returns false, so callers can write return Fail(...). A later call overwrites the earlier
// message and exit code.
bool CliSession::Fail(const std::string& message, int exitCode) {
    error_ = message;
    exitCode_ = exitCode;
    return false;
}

// An unknown token in the file fails with kExitUsage, and the environment is then not read. A
// missing default file is skipped, but a file named by QTR_CLI_CONF must be readable.
bool CliSession::ReadDefaults() {
    const std::string path = CliConfigFile();
    const bool named = std::getenv("QTR_CLI_CONF") && *std::getenv("QTR_CLI_CONF");
    // The named case goes on even when access fails, so a missing named file is reported instead
    // of silently ignored.
    if (::access(path.c_str(), F_OK) == 0 || named) {
        // Only a regular file is read (a FIFO would hang the command); its lines are wiped after use.
        std::FILE* file = TvIni::OpenRegular(path);
        if (!file)
            return Fail("cannot read the configuration file " + path + " (a regular file is needed)",
                        kExitUsage);
        struct stat st {};
        // The permission check only warns: a group- or other-readable file is still read.
        if (::fstat(fileno(file), &st) == 0 && (st.st_mode & (S_IRGRP | S_IROTH)) != 0)
            std::fprintf(stderr,
                         "qtr5190mx-cli: warning: other users can read %s (chmod 600 makes it private)\n",
                         path.c_str());
        char* buffer = nullptr;
        std::size_t size = 0;
        int lineNumber = 0;
        bool ok = true;
        // ok ends the loop at the first unknown token. getline grows buffer as needed and returns
        // -1 at end of file or on error.
        for (ssize_t n; ok && (n = ::getline(&buffer, &size, file)) >= 0;) {
            ++lineNumber;
            // The line is built from the byte count n, so any embedded NUL bytes stay in it.
            std::string line(buffer, static_cast<std::size_t>(n));
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
                line.pop_back();
            std::string text = TrimBlanks(line);
            if (!text.empty() && text.front() != '#') {
                // The token ends at the first space or tab, and the trimmed rest is the value. For
                // example, "defSecurityName  admin " gives token defSecurityName and value admin.
                // A token alone applies an empty value.
                const auto gap = text.find_first_of(" \t");
                const std::string token = text.substr(0, gap);
                std::string value = gap == std::string::npos ? std::string() : TrimBlanks(text.substr(gap));
                const auto it = std::find_if(std::begin(kDefaultTokens), std::end(kDefaultTokens),
                                             [&](const DefaultToken& t) { return token == t.Name; });
                if (it == std::end(kDefaultTokens)) {
                    ok = Fail(path + ":" + std::to_string(lineNumber) + ": unknown token " + token,
                              kExitUsage);
                } else {
                    // Applied at once, so a later line with the same token replaces the earlier
                    // value.
                    it->Apply(value);
                }
                TvSecret::Wipe(value);
            }
            TvSecret::Wipe(text);
            TvSecret::Wipe(line);
        }
        // getline's buffer still holds the last line read, so it is zeroed over its full allocated
        // size before being freed.
        if (buffer)
            explicit_bzero(buffer, size);
        std::free(buffer);
        std::fclose(file);
        if (!ok)
            return false;
    }
    // The environment is read by the user's own processes only, unlike the command line; the value is
    // wiped from it once taken.
    for (const DefaultToken& t : kDefaultTokens) {
        // In kDefaultTokens, only defCommunity, defAuthPassphrase and defPrivPassphrase have a
        // variable.
        if (!t.Variable)
            continue;
        char* value = std::getenv(t.Variable);
        if (!value)
            continue;
        std::string copy = value;
        t.Apply(copy);
        TvSecret::Wipe(copy);
        explicit_bzero(value, std::strlen(value));
        ::unsetenv(t.Variable);
    }
    return true;
}

// An option is a dash and a letter, with the value either attached ("-v3") or in the next argument
// ("-v 3"). With nothing attached, the next argument is always taken, even one that looks like an
// option, so "-u -v" sets the security name to "-v". The first bad option stops parsing with
// kExitUsage.
bool CliSession::ParseOptions(const std::vector<std::string>& options) {
    if (!ReadDefaults())
        return false;
    // Names map to the protocol codes held in gSNMPSecurity. Lookup is exact and case-sensitive,
    // so "sha" is rejected.
    static const std::map<std::string, int> auth = {{"MD5", 2},     {"SHA", 3},     {"SHA-224", 4},
                                                    {"SHA-256", 5}, {"SHA-384", 6}, {"SHA-512", 7}};
    static const std::map<std::string, int> priv = {
        {"DES", 2}, {"IDEA", 9}, {"AES", 4}, {"AES-192", 5}, {"AES-256", 6}};
    // "3" gives code 3, the value the constructor tests before counting engine boots.
    static const std::map<std::string, int> version = {{"1", 0}, {"2c", 1}, {"3", 3}};
    static const std::map<std::string, int> level = {{"noAuthNoPriv", 1}, {"authNoPriv", 2}, {"authPriv", 3}};
    for (size_t i = 0; i < options.size(); ++i) {
        const std::string& o = options[i];
        // An argument shorter than two characters or without a leading dash gets letter 0 and ends
        // in the unknown-option error.
        const char letter = o.size() >= 2 && o[0] == '-' ? o[1] : 0;
        std::string value = o.size() > 2 ? o.substr(2) : std::string();
        if (value.empty() && i + 1 < options.size())
            value = options[++i];
        bool ok = true;
        long n = 0;
        // A named choice: the code of `value` in `names` goes to `field`; an unknown name is an error.
        const auto choose = [&](const std::map<std::string, int>& names, auto& field) {
            const auto it = names.find(value);
            ok = it != names.end();
            if (ok)
                field = static_cast<std::remove_reference_t<decltype(field)>>(it->second);
        };
        switch (letter) {
        case 'v':
            choose(version, gSNMPSecurity.Version);
            break;
        case 'c':
            TvSecret::Replace(gSNMPSecurity.ReadCommunity, value);
            TvSecret::Replace(gSNMPSecurity.WriteCommunity, value);
            break;
        case 'u':
            gSNMPSecurity.SecurityName = value;
            break;
        case 'l':
            choose(level, gSNMPSecurity.SecurityLevel);
            break;
        case 'a':
            choose(auth, gSNMPSecurity.AuthProtocol);
            break;
        case 'A':
            TvSecret::Replace(gSNMPSecurity.AuthPassword, value);
            break;
        case 'x':
            choose(priv, gSNMPSecurity.PrivProtocol);
            break;
        case 'X':
            TvSecret::Replace(gSNMPSecurity.PrivPassword, value);
            break;
        case 'n':
            gSNMPScope.ContextName = value;
            break;
        case 'E':
            gSNMPScope.ContextEngineID = value;
            break;
        case 't': {
            char* end = nullptr;
            const double seconds = std::strtod(value.c_str(), &end);
            // Seconds, fractions allowed, in (0, 3600], stored in hundredths: 1.5 gives 150 and
            // 0.25 gives 25.
            ok = !value.empty() && *end == '\0' && seconds > 0 && seconds <= 3600;
            timeout_ = ok ? static_cast<int>(std::lround(seconds * 100)) : timeout_;
            break;
        }
        case 'r':
            // Whole numbers from 0 to 20 only.
            ok = ToInt(value, 0, 20, n);
            retries_ = static_cast<int>(n);
            break;
        default:
            return Fail("unknown option " + o, kExitUsage);
        }
        // Even when the switch accepted it, an empty value is an error for any letter listed in
        // kValueOptionLetters, for example -u given as the last argument.
        if (!ok || (value.empty() && std::string(kValueOptionLetters).find(letter) != std::string::npos)) {
            // The value of a password or community option is never repeated.
            const bool secret = letter == 'A' || letter == 'X' || letter == 'c';
            return Fail("bad value for option -" + std::string(1, letter) + (secret ? "" : ": " + value),
                        kExitUsage);
        }
    }
    return true;
}

bool CliSession::ParseAgent(const std::string& agent) {
    std::string host = agent;
    long port = 161;
    const size_t colon = agent.rfind(':');
    if (colon != std::string::npos) {
        host = agent.substr(0, colon);
        // The port must be 1 to 65535, so an empty port after the colon fails.
        if (!ToInt(agent.substr(colon + 1), 1, 65535, port)) {
            return Fail("bad port in " + agent, kExitUsage);
        }
    }
    if (host.empty()) {
        return Fail("no agent host given", kExitUsage);
    }
    // The result goes to the shared device settings, not to the session.
    gSNMPDevice.Address = host;
    gSNMPDevice.Port = static_cast<std::uint16_t>(port);
    return true;
}

// Only timeout and retries are held per session; security, scope and device come from the globals.
void CliSession::Configure(TvSNMPRequest& request) const {
    request.Target.Timeout = timeout_;
    request.Target.Retries = retries_;
}

void CliSession::StartEventLoop() {
    // The application object is created only if none exists. argc and argv are static because
    // QCoreApplication requires them to stay valid for its whole lifetime.
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "qtr5190mx-cli";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QCoreApplication>(argc, argv);
    }
    gSnmpEventProcessor.Start();
}

// Calls row once per table row until the walk ends or row returns false. Synchronously,
// GetStep(true) fetches the first row and GetStep(false) each next one, until it returns false.
// Asynchronously, each callback asks for the next row, and a Qt event loop runs until a callback
// exits it.
void CliSession::WalkRows(TvSNMPRequest& request, bool async,
                          const std::function<bool(const TvSNMPVarList&)>& row) {
    if (!async) {
        for (bool more = request.GetStep(true); more; more = request.GetStep(false))
            if (!row(request.VarList))
                return;
        return;
    }
    // Only an asynchronous walk needs the event loop, so only it brings up the application object and
    // the pump on the session's socket.
    StartEventLoop();
    // The tool's own and only message loop, run until the walk ends.
    int code = 0;
    // step captures itself by reference so it can hand itself to the next GetAsync; as a local of
    // this function it outlives exec.
    TvSNMPRequest::Callback step = [&](TvSNMPError& e, TvSNMPVarList& list) {
        // Finished with code 0 ends the loop normally, while a non-zero code is kept and passed to
        // RaiseError after the loop.
        if (e.Code != 0 || e.Finished) {
            code = e.Code;
            QCoreApplication::exit();
            return;
        }
        if (!row(list)) {
            QCoreApplication::exit();
            return;
        }
        try {
            // false continues the walk instead of starting it again. An exception cannot leave the
            // callback, so its code is kept and the loop stopped.
            request.GetAsync(step, false);
        } catch (const TvException& ex) {
            code = ex.Code();
            QCoreApplication::exit();
        }
    };
    request.GetAsync(step, true);
    // Blocks until one of the exit calls in step.
    QCoreApplication::exec();
    if (code != 0)
        RaiseError(code);
}
