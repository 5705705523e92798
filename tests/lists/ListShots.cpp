// Both lists filled from a card, one recording highlighted and another group selected, grabbed to a
// PNG: norvik-list-shots CARD OUT.png
#include <QApplication>
#include <QItemSelectionModel>
#include <QPixmap>
#include <cstdio>

#include "app/CTarvoSettings.h"
#include "catalogue/CRecordingCatalog.h"
#include "controls/CStatusBoardStatic.h"
#include "controls/SkinImages.h"
#include "controls/lists/CTarvoFileListCtrl.h"
#include "controls/lists/CatalogueLists.h"
#include "controls/lists/CTarvoGroupListCtrl.h"

int main(int argc, char** argv) {
    // A wrong argument count exits with 2 before any QApplication exists.
    if (argc != 3) {
        std::fprintf(stderr, "usage: norvik-list-shots CARD OUT.png\n");
        return 2;
    }
    QApplication app(argc, argv);
    QWidget window;
    // Auto-filling the window with the skin colour means the gaps between the controls match the
    // skin in the saved image.
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, SkinBackColor);
    window.setPalette(palette);
    // 1300x330 holds the groups at x 5 to 865, the files at 870 to 1295 and the board at y 285 to
    // 315.
    window.resize(1300, 330);
    const auto text = [](int id) { return CTarvoSettings::Instance().LoadText(id); };
    auto* groups = new CTarvoGroupListCtrl(&window, text);
    auto* files = new CTarvoFileListCtrl(&window, text);
    auto* board = new CStatusBoardStatic(&window);
    groups->setGeometry(5, 5, 860, 270);
    files->setGeometry(870, 5, 425, 270);
    board->setGeometry(5, 285, 860, 30);
    board->SetBarBitmap(189);
    board->SetProgress(42);

    CRecordingCatalog catalog;
    const CatalogueLists lists{groups, files};
    if (!catalog.Load(argv[1])) {
        std::fprintf(stderr, "no such folder: %s\n", argv[1]);
        return 1;
    }
    lists.ShowListing(catalog);
    window.show();
    // The second recording is highlighted only if the catalogue has one.
    if (catalog.SelectEntry(1)) lists.ShowCurrent(catalog, true);
    // Group 2 is selected and group 1 checked only when at least three groups exist, so a small
    // card still gives a shot.
    if (groups->RowCount() > 2) {
        groups->selectionModel()->select(groups->Model()->index(2, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
        groups->Model()->setData(groups->Model()->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    }
    files->selectionModel()->select(files->Model()->index(3, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Pending layout and paint events run before the grab, so the image shows the filled,
    // highlighted lists.
    app.processEvents();
    // A failed save exits with 1; the summary line is printed only after a successful save.
    if (!window.grab().save(argv[2])) return 1;
    std::printf("%d groups, %d files -> %s\n", groups->RowCount(), files->RowCount(), argv[2]);
    return 0;
}
