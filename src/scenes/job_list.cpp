// The look of the job page.
#include "scenes/shell.h"
#include "screens/jobs/job_lists.h"

namespace Korvel::Scenes {

// Registers the jobs page, a header with a back button over the job list, after adding the
// EmployeeList component whose fields the header and the list are built with.
void AddJobList(Shell& shell) {
    const Node view("EmployeeList");
    auto& list = view.Add<GamePlay::EmployeeList>();
    shell.AddView(
        GamePlayViewType::EmployeeList,
        view.Holds({Page({
            ViewHeader(list.BackButtonObject, "emoji/briefcase", Label("شغل‌ها", Styles::Heading)),
            ListView("Jobs", list.JobDataListViewObject, ListRow(),
                     {EmptyNote("emoji/briefcase", "اینجا فعلاً شغلی پیدا نمی‌شود")}),
        })}));
}

}  // namespace Korvel::Scenes
