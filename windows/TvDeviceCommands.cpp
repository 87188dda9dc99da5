/*
 * Adds three menu commands, "SaveConfig", "Reboot" and "Help", to the window registry. The first
 * two look up a device command row and pass it to Run. Run asks the user to confirm, then sends
 * one SNMP set of a single integer variable and waits for it to finish. It writes the outcome to a
 * status label and shows an error box only when the set fails. Help opens the help file that sits
 * in the program's folder.
 */
#include "windows/TvDeviceCommands.h"

#include "base/ErrorCatalog.h"
#include "base/TvException.h"
#include "binding/TvSNMPRequest2Controls.h"
#include "catalog/TvDeviceCommandData.h"
#include "guibase/TvMessageBox.h"
#include "guibase/TvText.h"
#include "guibase/TvUrlOpener.h"
#include "guibase/TvWindowHost.h"
#include "guibase/TvWindowRegistry.h"
#include "profile/OperatingMode.h"
#include "snmp/TvSNMPRequest.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QUrl>

namespace {

// The lambda runs during static initialization, so the commands are registered before any menu is
// built; the bool only holds the result of the last Register call.
const bool TvDeviceCommandsRegistered = [] {
    TvWindowRegistry::Register(
        "SaveConfig", [](TvWindowHost& host, const TvMenuNode&) { TvDeviceCommands::SaveConfigClick(host); });
    TvWindowRegistry::Register(
        "Reboot", [](TvWindowHost& host, const TvMenuNode&) { TvDeviceCommands::ResetClick(host); });
    return TvWindowRegistry::Register(
        "Help", [](TvWindowHost& host, const TvMenuNode&) { TvDeviceCommands::H1Click(host); });
}();

// The status text combines the set caption from the SNMP message table, the list name, the outcome
// and the current time.
std::string StatusLine(const std::string& listName, const std::string& outcome) {
    return TvSNMPRequest2Controls::FormatStatus(gSnmpMsgTable.Text(stSet), listName, outcome,
                                                TvSNMPRequest2Controls::StatusTime());
}

} // namespace

void TvDeviceCommands::Run(TvWindowHost& host, const TvDeviceCommandRow& command) {
    QWidget* owner = host.HostWindow();
    TvSNMPRequest request; // copies the session settings now
    // The list holds exactly one variable, so index 0 below addresses the item added here.
    request.VarList.AddItem(command.Oid, "", synInteger, accReadWrite);
    request.VarList.Name = command.ListName;
    request.Source = command.ListName;
    request.VarList.Item(0).SetText(command.Value);
    // It concerns the whole switch: its questions hold every window.
    const TvMessageBox::ProgramModal wholeProgram;
    if (!TvMessageBox::YesNo(owner, command.Question, command.Title))
        return;

    // The program waits for the switch's answer in place: the main window repaints, but takes no other
    // command until the switch has answered or the tries have run out.
    int code = 0;
    std::string message;
    // The guard becomes null if the owner window is destroyed while Set blocks, so the error box
    // is never given a dangling window.
    const QPointer<QWidget> guard = owner;
    // Both exception kinds become a code and a message; a code of 0 means the switch confirmed the
    // set.
    try {
        request.Set();
    } catch (const TvException& e) {
        code = e.Code();
        message = e.Message();
    } catch (const std::exception& e) {
        code = errUnknown;
        message = e.what();
    }

    // Kept where the LED poll does not write: after a reboot its failing polls would hide the outcome.
    if (QLabel* status = host.CommandStatus() ? host.CommandStatus() : host.HostStatus())
        status->setText(FromBytes(StatusLine(command.ListName, code == 0 ? CatalogText(0) : message)));
    // A success appears only in the status line, while a failure also opens a box.
    if (code != 0)
        TvMessageBox::Error(guard, FromBytes("The switch did not confirm \"" + std::string(command.ListName) +
                                             "\":\n" + message));
}

void TvDeviceCommands::SaveConfigClick(TvWindowHost& host) {
    // The lookup key matches the registry name used for this command.
    Run(host, *FindDeviceCommand("SaveConfig"));
}

void TvDeviceCommands::ResetClick(TvWindowHost& host) {
    Run(host, *FindDeviceCommand("Reboot"));
}

std::string TvDeviceCommands::HelpFile(const std::string& programFile) {
    return ProgramFolder(programFile) + kHelpFileName;
}

void TvDeviceCommands::H1Click(TvWindowHost& host) {
    const QString path = QFile::decodeName(HelpFile(host.ProgramFile()).c_str());
    // Checking for the file first gives a missing file its own message, separate from a failure to
    // open it.
    if (!QFileInfo(path).isFile()) {
        TvMessageBox::Error(host.HostWindow(), "The help file is missing:\n" + path, "Help");
        return;
    }
    if (!TvUrlOpener::Open(QUrl::fromLocalFile(path)))
        TvMessageBox::Error(host.HostWindow(),
                            "No program of the desktop could open the help file:\n" + path +
                                "\nOpen it in a web browser.",
                            "Help");
}
