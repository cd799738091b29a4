// Stand-in until the interface art lands: every shared picture as a labelled card.

#include <string>

#include "Catalog.h"
#include "Parts.h"
#include "Sizes.h"
#include "Svg.h"
#include "game/case/CaseContent.h"

namespace art {

namespace {
Picture card(const std::string& file, int w, int h) {
    return {file, w, h, [file, w, h] {
        Document doc(w, h);
        doc.add(rect(2, 2, w - 4, h - 4, Style::outlined(palette::paper), 8));
        doc.add(text(w / 2.0, h / 2.0, 14, file, Style::filled(palette::ink)));
        return doc.str();
    }};
}
}  // namespace

EvidenceKind evidenceKindOf(int caseNumber) {
    const std::string& image = sleuth::caseContent(caseNumber).matchEvidenceImage;
    if (image == "MATCH-PAWPRINT.png") return EvidenceKind::Pawprint;
    if (image == "MATCH-FINGERPRINT.png") return EvidenceKind::Fingerprint;
    if (image == "MATCH-HANDWRITING.png") return EvidenceKind::Handwriting;
    if (image == "MATCH-COMPANY-DETAILS.png") return EvidenceKind::CompanyDetails;
    if (image == "MATCH-GUN-BULLET.png") return EvidenceKind::GunBullet;
    if (image == "MATCH-SHOE-PRINT.png") return EvidenceKind::ShoePrint;
    if (image == "MATCH-CONTACT-LANCE.png") return EvidenceKind::ContactLens;
    if (image == "MATCH-BUTTON.png") return EvidenceKind::Button;
    return EvidenceKind::HairDna;
}

std::string evidenceKindArt(EvidenceKind kind) {
    (void)kind;
    return circle(50, 50, 40, Style::outlined(palette::gold));
}

std::string evidenceKindTitle(EvidenceKind kind) {
    static const char* const titles[] = {"PAWPRINT", "FINGERPRINT", "HANDWRITING", "COMPANY DETAILS", "GUN & BULLET",
                                         "SHOE PRINT", "CONTACT LENS", "BUTTON", "HAIR & DNA"};
    return titles[static_cast<int>(kind)];
}

void addInterfacePictures(Catalog& catalog) {
    using namespace sizes;
    const struct {
        const char* file;
        int w, h;
    } all[] = {
        {"bg.png", kScreenW, kScreenH}, {"title.png", kLogoW, kLogoH}, {"play.png", kPlayW, kPlayH},
        {"Level_Screen_bg.png", kScreenW, kScreenH}, {"lock1.png", kLockW, kLockH}, {"Next.png", kArrowW, kArrowH},
        {"Prev.png", kArrowW, kArrowH}, {"Level_Home.png", kHomeW, kHomeH}, {"frame.png", kFrameW, kFrameH},
        {"HINT_button.png", kHintW, kHintH}, {"TIME_btn.png", kTimeW, kTimeH}, {"SCORE_btn.png", kScoreW, kScoreH},
        {"setting.png", kRoundButton, kRoundButton}, {"Home_btn2.png", kRoundButton, kRoundButton},
        {"pause.png", kRoundButton, kRoundButton}, {"sound_on.png", kRoundButton, kRoundButton},
        {"sound_off.png", kRoundButton, kRoundButton}, {"new_evidence.png", kNewEvidenceW, kNewEvidenceH},
        {"suspects-bg.png", kScreenW, kScreenH}, {"magnifying-glass.png", kMagnifierW, kMagnifierH},
        {"no-match-found.png", kVerdictW, kVerdictH}, {"match-found.png", kVerdictW, kVerdictH},
        {"ARRESTE.png", kArrestButtonW, kArrestButtonH}, {"arrest.png", kStampW, kStampH},
        {"police.png", kPoliceW, kPoliceH}, {"Cngrats.png", kBannerW, kBannerH}, {"CASE-FAILED.png", kBannerW, kBannerH},
        {"popup_bg.png", kScreenW, kScreenH}, {"level-completed.png", kCompletedW, kCompletedH},
        {"Game-over.png", kGameOverW, kGameOverH}, {"continue.png", kPanelButtonW, kPanelButtonH},
        {"home_btn.png", kPanelButtonW, kPanelButtonH}, {"restart.png", kPanelButtonW, kPanelButtonH},
        {"pause_bg.png", kPopupPanelW, kPopupPanelH}, {"home_popup.png", kPopupPanelW, kPopupPanelH},
        {"yes.png", kPanelButtonW, kPanelButtonH}, {"no.png", kPanelButtonW, kPanelButtonH},
    };
    for (const auto& p : all) catalog.add(card(p.file, p.w, p.h));
    for (const char* kind : {"PAWPRINT", "FINGERPRINT", "HANDWRITING", "COMPANY-DETAILS", "GUN-BULLET", "SHOE-PRINT",
                             "CONTACT-LANCE", "BUTTON", "HAIR-DNA"})
        catalog.add(card(std::string("MATCH-") + kind + ".png", kMatchKindW, kMatchKindH));
}

}  // namespace art
