// The look of the panel that stands for a rewarded video.
#include "gameplay/video_panel.h"

#include "scenes/shell.h"

namespace Korvel::Scenes {

// Builds the video panel and binds its bar, seconds, close button and root to the VideoPanel
// component that runs it. The component sits on the layer, while the root starts inactive, so
// hiding the panel does not deactivate the component's own object.
void AddVideoPanel(Shell& shell) {
    auto& video = shell.VideoLayer.Add<GamePlay::VideoPanel>();
    shell.Views.VideoPanelObject = video;
    // The close button comes after the column in the stack, so it lies on top. The touchable root
    // fills the screen's night colour behind both.
    shell.VideoLayer.Holds(
        {Stack(
             {
                 Column(
                     {
                         Picture("emoji/clapper-board", 180),
                         Label("تا آخر صبر کن تا طلایت را بگیری", Styles::Heading).Colored(Colors::White).TextCentred(),
                         Bar(video.BarValueObject, Colors::Gold, Colors::NightTrack).Height(18),
                         Text(video.SecondsTextMesh, Styles::Display).Colored(Colors::Gold).TextCentred(),
                     })
                     .Gap(28)
                     .Pad(40)
                     .AlignY(Align::Centre),
                 IconButton("Close", video.CloseButtonObject, Looks::Night, "art/close").AtLeft().AtTop(),
             })
             .Named("Video")
             .Pad(Metrics::Margin)
             .Fill(Colors::Night)
             .Touchable()
             .Inactive()
             .Bind(video.PanelObject)});
}

}  // namespace Korvel::Scenes
