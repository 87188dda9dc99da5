/*
 * The entry name picks a TvWindowRecipe from TvCatalog, the optional page picks one of its panels,
 * and the panel's table, item type and key count build the variable list. Only items for which
 * IsShown is true are printed. Output is gathered in one string and written at the end, so on an
 * error the rows read so far still go out, followed by the message.
 */
#include "CliCommands.h"
#include "CliSession.h"
#include "CliTerminalText.h"

#include "base/TvException.h"
#include "catalog/TvCatalog.h"
#include "snmp/TvSNMPRequest.h"

#include <cstdlib>

// Reads one panel of a generic menu entry as its window would (item type, key count, syntaxes and
// options of the catalog) and prints it: a scalar panel as label and value per row, a table panel as a
// header of labels and one line per row.
int CmdShow(const CliContext& context) {
    CliContext ctx = context;
    // --no-bulk counts only as the first argument and is removed, so ENTRY and PAGE keep positions
    // 0 and 1.
    const bool bulk = !(!ctx.Args.empty() && ctx.Args[0] == "--no-bulk");
    if (!bulk)
        ctx.Args.erase(ctx.Args.begin());
    if (ctx.Args.empty() || ctx.Args.size() > 2) {
        std::fprintf(ctx.Err, "usage: qtr5190mx-cli [OPTIONS] AGENT show [--no-bulk] ENTRY [PAGE]\n");
        return kExitUsage;
    }
    const TvWindowRecipe* recipe = TvCatalog::FindRecipe(ctx.Args[0]);
    if (!recipe) {
        std::fprintf(ctx.Err, "qtr5190mx-cli: no generic menu entry named %s\n", ctx.Args[0].c_str());
        return kExitUsage;
    }
    // Pages are numbered from 1 as in the catalog listing; a window of one panel is page 0.
    const int pages = static_cast<int>(recipe->Panels.size());
    // A paged recipe with 3 panels accepts pages 1 to 3, and page 2 selects Panels[1]. Any other
    // recipe accepts only page 0 and uses Panels[0].
    long page = recipe->Kind == TvRecipeKind::Pages ? 1 : 0;
    if (ctx.Args.size() == 2) {
        char* end = nullptr;
        // An empty PAGE parses as 0 with end at the terminator, so it passes only for a
        // single-panel recipe.
        page = std::strtol(ctx.Args[1].c_str(), &end, 10);
        const bool ok =
            *end == '\0' && (recipe->Kind == TvRecipeKind::Pages ? page >= 1 && page <= pages : page == 0);
        if (!ok) {
            std::fprintf(ctx.Err, "qtr5190mx-cli: %s has %s\n", recipe->Name,
                         recipe->Kind == TvRecipeKind::Pages ? ("pages 1 to " + std::to_string(pages)).c_str()
                                                             : "one panel (page 0)");
            return kExitUsage;
        }
    }
    const TvPanelRecipe& panel = recipe->Panels[static_cast<size_t>(page == 0 ? 0 : page - 1)];

    CliSession session(ctx);
    if (!session.Ok()) {
        std::fprintf(ctx.Err, "qtr5190mx-cli: %s\n", session.Error().c_str());
        return session.ExitCode();
    }
    TvSNMPRequest request;
    session.Configure(request);
    request.VarList.Assign(TvSNMPVarList(panel.Table, panel.ItemType, panel.KeyCount));
    request.UseGetBulk = bulk;
    // Code 0 is what -v 1 gives; panels with pnlVersionFloor use code 1, the one -v 2c gives,
    // instead.
    if (panel.Has(pnlVersionFloor) && request.Target.Version == 0)
        request.Target.Version = 1;
    // A reference to request.VarList, so it shows each row as the request fills it.
    const TvSNMPVarList& list = request.VarList;
    const CliTerminalText shown(ctx.Out);
    std::string out;
    try {
        if (panel.Kind == TvPanelKind::Scalar) {
            request.GetStep(true);
            for (int i = 0; i < list.Count(); ++i)
                if (list.IsShown(i))
                    out += shown(list.Item(i).Label) + "\t" + shown(list.Item(i).Text()) + "\n";
        } else {
            auto line = [&](auto field) {
                std::string text;
                for (int i = 0; i < list.Count(); ++i)
                    if (list.IsShown(i))
                        text += (text.empty() ? "" : "\t") + shown(field(list.Item(i)));
                return text + "\n";
            };
            // The header line uses the same IsShown filter as the rows, so the columns line up.
            out = line([](const TvSNMPVarItem& item) { return item.Label; });
            session.WalkRows(request, !panel.Has(pnlSynchronous), [&](const TvSNMPVarList&) {
                out += line([](const TvSNMPVarItem& item) { return item.Text(); });
                return true;
            });
        }
    } catch (const TvException& e) {
        // The partial output goes first; its write result is ignored because the exit is already a
        // failure.
        CliWrite(ctx.Out, out);
        std::fprintf(ctx.Err, "%s\n", e.Message().c_str());
        return kExitFailure;
    }
    return CliWrite(ctx.Out, out) ? kExitOk : kExitFailure;
}
