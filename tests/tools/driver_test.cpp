/*
 * Runs the driver on a small menu scene written to a temporary folder, and checks which taps it
 * carries out and which it refuses. The fixture numbers the scene's buttons and records the number
 * of each one that is clicked, so that a test can compare the list with its taps.
 */
#include "driver/driver.h"
#include "engine/ui/button.h"
#include "support/world_test.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Driving : public ErrorFreeTest, public Tracked {
protected:
    Driving() {
        std::filesystem::create_directories(folder.Path() / "scenes");
        std::ofstream(folder.Path() / "scenes/Menu.xml") << R"(<scene><rect name="Canvas"><Canvas/>
            <rect name="Ok" y="600" size="200"><Image/><Button/>
              <rect name="Label" size="200"><Text text="Go &lt;color=#f00>on&lt;/color>"/></rect></rect>
            <rect name="List" size="400"><ScrollView/><RectMask/>
              <rect name="Content" dock="top" size="400 3000">
                <rect name="Cell" dock="top" size="200"><Image/><Button/></rect>
                <rect name="Cell" dock="bottom" size="200"><Image/><Button/></rect></rect></rect>
            <rect name="Cover" size="2000" active="false"><InvisibleGraphic/></rect></rect></scene>)";
        Assets::AddRoot(folder.Path());
        driver.Start("Menu");
        int number = 0;
        // Numbers follow the order of the search: Ok is 0, the upper Cell 1, the lower Cell 2.
        for (const auto& button : driver.Find("Canvas").GetAllInChildren<Button>())
            button->onClick.Subscribe(this, [this, id = number++] { clicks.push_back(id); });
    }

    TempFolder folder;
    Driver driver;
    std::vector<int> clicks;
};

TEST_F(Driving, TapsAndReadsWhatAPathNames) {
    // The index counts matches from 0, so Cell[1] clicks button 2, and a tap on the Label clicks
    // the Ok around it.
    for (const char* path : {"Ok/Label", "Canvas/Cell[1]", "List/Cell"}) driver.Tap(path);
    EXPECT_THAT(clicks, ElementsAre(0, 2, 1));
    EXPECT_EQ(driver.Read("Ok"), "Go on");
}

TEST_F(Driving, RefusesWhatAPlayerCouldNotDo) {
    EXPECT_THAT([&] { driver.Tap("List/Ok"); }, ThrowsMessage<Error>(HasSubstr("List/Ok")));
    EXPECT_THROW(driver.Type("x"), Error);
    // The active Cover lies over Ok, and the error must name what is in the way.
    driver.Find("Canvas").Child("Cover").SetActive(true);
    EXPECT_THAT([&] { driver.Tap("Ok"); }, ThrowsMessage<Error>(HasSubstr("Canvas/Cover")));
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
}  // namespace ww
