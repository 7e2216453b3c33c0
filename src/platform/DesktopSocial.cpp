/*
 * Turns login and share requests into two-button dialogs and reports the player's choice to the
 * listener. A request returns silently while a dialog is open; otherwise it either reports a
 * result at once or hands a dialog and an answer handler to ask. Sharing needs start and then a
 * confirmed login, and reports a failure without them. Nothing is posted here: confirming a share
 * only makes the reported result Succeeded.
 */
#include "platform/DesktopSocial.h"

#include "common/Translation.h"
#include "engine/core/FileUtils.h"
#include "engine/media/RenderDevice.h"
#include "engine/media/SpriteFrame.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/TextureCache.h"
#include "platform/ScreenOverlayLevels.h"
#include "platform/ScreenOverlays.h"
#include "platform/ServiceDialog.h"

namespace {
// The index of the confirming button in the login dialog as well as in the share dialogs; Cancel
// is 0.
constexpr int shareChoice = 1;
}

DesktopSocial::DesktopSocial(ScreenOverlays& overlays) : overlays(overlays) {}

DesktopSocial::~DesktopSocial() {
    // An open dialog's handler points back to this object, so the dialog leaves the overlays
    // first.
    overlays.remove(dialog.get());
}

void DesktopSocial::login() {
    if (dialog) {
        return;
    }
    // No question is needed here: before start the listener hears false, and when already logged
    // in it hears true.
    if (!started || loggedIn) {
        if (listener != nullptr) {
            listener->loginFinished(loggedIn);
        }
        return;
    }
    ask(ServiceDialog::create(
            {tr("Log in"), tr("Log in to share with your friends?"), {tr("Cancel"), tr("Log in")}}),
        [this](int choice) {
            // Cancel leaves the flag false, so a later login asks again.
            loggedIn = choice == shareChoice;
            if (listener != nullptr) {
                listener->loginFinished(loggedIn);
            }
        });
}

void DesktopSocial::shareLink(const std::string& link, const std::string& title,
                              const std::string& text, const std::string&) {
    if (dialog) {
        return;
    }
    if (!started || !loggedIn) {
        reportShare(SocialListener::ShareResult::Failed);
        return;
    }
    ask(ServiceDialog::create(
            {title,
             text + "\n" + link,
             {tr("Cancel"), tr("Share")},
             0,
             engine::SpriteFrameCache::getInstance().getSpriteFrameByName("logo.png")}),
        [this](int choice) {
            reportShare(choice == shareChoice ? SocialListener::ShareResult::Succeeded
                                              : SocialListener::ShareResult::Cancelled);
        });
}

void DesktopSocial::sharePhoto(const std::string& title, const std::string& photoPath) {
    if (dialog) {
        return;
    }
    const std::vector<unsigned char> bytes = engine::FileUtils::getInstance().readWhole(
        photoPath, engine::TextureCache::largestPictureFile);
    // The picture is only decoded when it may be shared. Not started, not logged in, an empty read
    // and a texture that could not be made all end as a null photo, so the single check below
    // covers them.
    const engine::RefPtr<engine::Texture> photo =
        started && loggedIn && !bytes.empty()
            ? engine::RenderDevice::getCurrent().createTexture(bytes)
            : engine::RefPtr<engine::Texture>();
    if (!photo) {
        reportShare(SocialListener::ShareResult::Failed);
        return;
    }
    // The frame spans the whole picture from its origin: a photo of 640 by 960 pixels gets a
    // rectangle of that size at 0, 0.
    engine::SpriteFrame* frame =
        engine::SpriteFrame::create(photo.get(), engine::Rect({}, photo->getPixelSize()));
    ask(ServiceDialog::create({title, "", {tr("Cancel"), tr("Share")}, 0, frame}),
        [this](int choice) {
            reportShare(choice == shareChoice ? SocialListener::ShareResult::Succeeded
                                              : SocialListener::ShareResult::Cancelled);
        });
}

// Both login and sharing put their questions through here. From this point until the choice is
// made dialog is set, which is what makes other requests return early, so callers must check it
// before they create a question.
void DesktopSocial::ask(ServiceDialog* question, std::function<void(int)> answered) {
    dialog.reset(question);
    question->onChoice = [this, answered = std::move(answered)](int choice) {
        overlays.remove(dialog.get());
        dialog.reset();
        answered(choice);
    };
    overlays.show(question, dialogOverlayLevel, true);
}

void DesktopSocial::reportShare(SocialListener::ShareResult result) {
    if (listener != nullptr) {
        listener->shareFinished(result);
    }
}
