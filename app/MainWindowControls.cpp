/*
 * Creates every control of the main window in a fixed order, each parented to the window and, with
 * few exceptions, tagged with its control id. Buttons get a picture id, an optional alternate
 * picture and an optional toggle mode. The curve and the position slider share one
 * PositionSliderState that the caller owns. A few controls get fixed geometry from template dialog
 * units; the rest are sized here or placed by the layout. The map is made over a placeholder,
 * which stands in for it when the browser cannot be created. WithId maps a control id back to its
 * control.
 */
#include "app/MainWindowControls.h"

#include "app/CTarvoSettings.h"
#include "app/ControlIds.h"
#include "app/MainLayout.h"
#include "app/Placeholders.h"
#include "controls/lists/CTarvoFileListCtrl.h"
#include "controls/lists/CTarvoGroupListCtrl.h"
#include "controls/CGSensorCtrl.h"
#include "controls/CGdipButton.h"
#include "controls/CKeldaToolTipCtrl.h"
#include "controls/CMySliderControl.h"
#include "controls/CPngStatic.h"
#include "controls/CSpeedLabelStatic.h"
#include "controls/CStatusBoardStatic.h"
#include "controls/CVideoSlider.h"
#include "controls/CVideoStatic.h"
#include "controls/CVideoStaticBg.h"
#include "map/CHtmlMapDlg.h"

using namespace ControlId;

namespace {

// An alternate of 0 means no alternate picture; toggling puts the button in toggle mode.
CGdipButton* NewButton(QWidget* window, int id, unsigned image, unsigned alternate = 0, bool toggling = false) {
    auto* button = new CGdipButton(window);
    button->SetStandardImage(image);
    if (alternate != 0) button->SetAlternateImage(alternate);
    if (toggling) button->SetToggleMode();
    SetControlId(button, id);
    return button;
}

CPngStatic* NewPicture(QWidget* window, int id, unsigned pngId, bool colour) {
    auto* image = new CPngStatic(window);
    image->SetPicture(pngId);
    image->SetColour(colour);
    SetControlId(image, id);
    return image;
}

// Returns the widget under its own type, so a typed field can be filled in one expression.
template <class Widget>
Widget* Tagged(Widget* widget, int id) {
    SetControlId(widget, id);
    return widget;
}

// The map window over its placeholder (control 1004), showing the page of the settings' map type; null
// when the browser cannot be made, and then the placeholder stays.
CHtmlMapDlg* NewMap(QWidget* window, CTarvoSettings& settings, QWidget*& area) {
    auto* placeholder = new MapWindowPlaceholder(window);
    placeholder->setGeometry(TemplateRectPixels(397, 26, 216, 187));
    // area points at the placeholder first, so a failed map still leaves the caller an area to lay
    // out.
    area = placeholder;
    auto* map = new CHtmlMapDlg(window);
    map->SetGoogleMapKey(settings.ReadGoogleMapKey());
    // The lookup resolves only kMapPlaceholder, to the placeholder; any other id gives null.
    if (!map->CreateInPlace(window, [placeholder](int id) { return id == kMapPlaceholder ? placeholder : nullptr; })) {
        delete map;
        return nullptr;
    }
    map->SetMapType(settings.ReadMapType());
    // On success the map becomes the area. The placeholder is not deleted and stays a child of the
    // window.
    area = map;
    return map;
}

}  // namespace

MainWindowControls MainWindowControls::Create(QWidget* window, CTarvoSettings& settings,
                                              PositionSliderState& slider) {
    MainWindowControls c;
    c.videoBackground = Tagged(new CVideoStaticBg(window, window), kVideoBackground);
    c.videoSurface = Tagged(new CVideoStatic(window, window), kVideoSurface);
    // The standby surface gets no id, so WithId cannot return it; it starts hidden.
    c.videoStandby = new CVideoStatic(window, window);
    c.videoStandby->hide();
    c.play = NewButton(window, kPlay, 129, 132, true);
    c.curve = Tagged(new CGSensorCtrl(window), kGSensorCurve);
    c.curve->setGeometry(TemplateRectPixels(7, 252, 386, 44));
    // The curve and the slider read the same state, so the curve's cursor and the thumb show one
    // position.
    c.curve->ShareSliderState(&slider);
    c.positionSlider = Tagged(new CVideoSlider(window, window), kPositionSlider);
    c.positionSlider->ShareState(slider);
    c.gps = NewPicture(window, kGps, 150, false);
    c.gps->setGeometry(TemplateRectPixels(186, 5, 19, 16));
    c.open = NewButton(window, kOpen, 139);
    c.save = NewButton(window, kSave, 141);
    c.snap = NewButton(window, kSnap, 140);
    c.del = NewButton(window, kDelete, 142);
    // The four file buttons are 48 by 36 pixels.
    for (CGdipButton* b : {c.open, c.save, c.snap, c.del}) b->resize(48, 36);
    c.stop = NewButton(window, kStop, 133);
    c.fast = NewButton(window, kFast, 136);
    c.close = NewButton(window, kClose, 151);
    c.minimise = NewButton(window, kMinimise, 153);
    c.help = NewButton(window, kHelp, 154);
    c.help->hide();
    c.volumeSlider = Tagged(new CMySliderControl(window, window), kVolumeSlider);
    c.loop = NewButton(window, kLoop, 143, 176, true);
    // FLIP gets picture id 0 and is hidden and disabled at once.
    c.flip = NewButton(window, kFlip, 0);
    c.flip->hide();
    c.flip->setEnabled(false);
    c.kml = NewButton(window, kKml, 145);
    c.mapSwitch = NewButton(window, kMapSwitch, 146);
    c.gsensorSwitch = NewButton(window, kGSensorSwitch, 147);
    c.lock = NewButton(window, kLock, 148);
    // The five switches are 48 by 48 pixels, listed in the order of MainLayout's switches array.
    for (CGdipButton* b : {c.loop, c.kml, c.mapSwitch, c.gsensorSwitch, c.lock}) b->resize(48, 48);
    c.maximise = NewButton(window, kMaximise, 152);
    c.mute = NewButton(window, kMute, 156, 155, true);
    // The lists keep this lambda, which captures settings by reference, so settings must outlive
    // both lists.
    const auto text = [&settings](int id) { return settings.LoadText(id); };
    c.groupList = Tagged(new CTarvoGroupListCtrl(window, text), kGroupList);
    c.fileList = Tagged(new CTarvoFileListCtrl(window, text), kFileList);
    c.logo = NewPicture(window, kLogo, 157, true);
    c.logo->setGeometry(8, 4, 40, 40);
    c.speed = Tagged(new CSpeedLabelStatic(window), kSpeed);
    c.speed->setGeometry(TemplateRectPixels(293, 0, 60, 20));
    c.small = NewButton(window, kSmall, 1045);
    c.medium = NewButton(window, kMedium, 187);
    c.large = NewButton(window, kLarge, 188);
    c.statusBoard = Tagged(new CStatusBoardStatic(window), kStatusBoard);
    c.statusBoard->SetBarBitmap(189);
    c.statusBoard->hide();
    c.banner = Tagged(new CPngStatic(window), kBanner);
    c.banner->setGeometry(TemplateRectPixels(35, 1, 24, 8));
    c.banner->setEnabled(false);
    c.next = NewButton(window, kNext, 203);
    c.map = NewMap(window, settings, c.mapArea);
    // The video surface lies over its background; nothing else overlaps.
    c.videoBackground->lower();
    // lower() sends a widget to the bottom of its siblings, so lowering the standby after the
    // background leaves it beneath both the background and the front surface.
    c.videoStandby->lower();
    return c;
}

QWidget* MainWindowControls::WithId(int controlId) const {
    // Ids with no case here, such as the map placeholder's, give null, and so does the standby
    // surface, which has no id.
    switch (controlId) {
    case kOpen: return open;
    case kVideoSurface: return videoSurface;
    case kGSensorCurve: return curve;
    case kSave: return save;
    case kSnap: return snap;
    case kVideoBackground: return videoBackground;
    case kPositionSlider: return positionSlider;
    case kGps: return gps;
    case kDelete: return del;
    case kPlay: return play;
    case kStop: return stop;
    case kFast: return fast;
    case kVolumeSlider: return volumeSlider;
    case kLoop: return loop;
    case kFlip: return flip;
    case kKml: return kml;
    case kMapSwitch: return mapSwitch;
    case kGSensorSwitch: return gsensorSwitch;
    case kLock: return lock;
    case kFileList: return fileList;
    case kGroupList: return groupList;
    case kMinimise: return minimise;
    case kClose: return close;
    case kMute: return mute;
    case kLogo: return logo;
    case kSmall: return small;
    case kSpeed: return speed;
    case kMedium: return medium;
    case kLarge: return large;
    case kStatusBoard: return statusBoard;
    case kBanner: return banner;
    case kNext: return next;
    case kMaximise: return maximise;
    case kHelp: return help;
    default: return nullptr;
    }
}
