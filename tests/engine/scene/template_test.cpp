/*
 * Builds objects from XML templates that the tests write themselves, and checks the resulting
 * components and tree. Describe lists what a component accepts; attributes and nested elements are
 * matched against that list, and references and handler names are resolved against the objects
 * built. The fixture supplies one lamp template, which the tests use with parameters or extend
 * from a second file, while the last test feeds in broken snippets.
 */
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "support/world_test.h"

namespace ww {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Lamp : Component {
    struct Pulse {
        // An item that lacks this attribute is refused, whereas a lamp may leave out its radius
        // and keep 1.
        void Describe(Schema& schema) { schema.Required("at", at); }
        float at = 0;
    };

    void Describe(Schema& schema) override {
        schema.Field("radius", radius);
        schema.Field("pulses", pulses);
        // May stay unset. A reference declared with Field, like the beacon's mast, has to be
        // given.
        schema.Optional("next", next);
        schema.Optional("spark", spark);
        schema.Field("onLit", onLit);
        // Lets an event attribute call Grow by name, with the number in its brackets as the
        // argument.
        schema.Handler("Grow", this, &Lamp::Grow);
    }
    void Grow(float by) { radius += by; }

    float radius = 1;
    std::vector<Pulse> pulses;
    Ref<Lamp> next;
    Prefab spark;
    Event<> onLit;
};
WW_COMPONENT(Lamp);

struct Beacon : Lamp {
    void Describe(Schema& schema) override {
        // Without this call a Beacon element would not know radius, pulses or the other fields of
        // a lamp.
        Lamp::Describe(schema);
        schema.Field("mast", mast);
    }
    Ref<Object> mast;
};
WW_COMPONENT(Beacon);

struct TemplateTest : WorldTest {
    TemplateTest() {
        // A use may override each parameter: radius falls back to 2, and an empty shade leaves the
        // Shade object out. The id wick belongs to each use separately, so two lamps in one
        // template do not clash.
        WriteAsset("templates/lamp.xml", R"xml(<object name="Lamp">
            <param name="radius" default="2"/> <param name="onLit" default=""/> <param name="shade" default=""/>
            <Lamp radius="$(radius)" onLit="$(onLit)" next="#wick"><pulses><item at="1"/></pulses></Lamp>
            <object name="Wick" id="wick"><Lamp/></object>
            <object name="Shade" if="$(shade)"/>
            <object name="Handle"/>
        </object>)xml");
    }
};

TEST_F(TemplateTest, EachUseHasItsOwnIdsAndParametersKeepTheWritersMeaning) {
    // The handlers are written in this file, so #wick means the pair's own lamp even though A
    // passes the text into a template with a wick of its own. #b/wick reaches into B.
    WriteAsset("templates/pair.xml", R"xml(<object>
        <Lamp id="wick"/>
        <use template="lamp" name="A" id="a" onLit="#wick.Grow(10); #b/wick.Grow(5)" shade="true" x="3"/>
        <use template="lamp" name="B" id="b" radius="4"/>
    </object>)xml");
    const Object& pair = Prefab("pair").Instantiate();
    const auto a = pair.Child("A").Get<Lamp>(), b = pair.Child("B").Get<Lamp>();
    a->onLit.Invoke();

    EXPECT_EQ(pair.name, "pair(Clone)");
    // The pair's lamp grows from 1 to 11 and B's wick from 1 to 6, while A's wick stays at 1.
    EXPECT_EQ(pair.Get<Lamp>()->radius, 11);
    EXPECT_EQ(a->next->radius, 1);
    EXPECT_EQ(b->next->radius, 6);
    EXPECT_EQ(b->radius, 4);
    EXPECT_EQ(a->Position().x, 3);
    EXPECT_TRUE(pair.Find("A/Shade"));
    EXPECT_FALSE(pair.Find("B/Shade"));
}

TEST_F(TemplateTest, AnExtensionChangesClassesFieldsAndChildrenAndPassesParametersOn) {
    // Beacon names Tall as its spark, and Tall is built from Beacon, so a spark must stay a
    // reference: building it on the spot would not end.
    WriteAsset("templates/beacons.xml", R"xml(<templates>
        <use template="lamp" name="Beacon">
            <Beacon mast="Mast" spark=":Tall"><pulses><item at="2"/><item at="3"/></pulses></Beacon>
            <remove path="Handle"/>
            <object name="Mast" index="0"/>
        </use>
        <use template=":Beacon" name="Tall" radius="9"><edit path="#wick" y="7"><Lamp radius="8"/></edit></use>
    </templates>)xml");
    const auto& tall = Prefab("beacons:Tall").Instantiate<Beacon>();

    // A count of one shows that the Beacon element changed the class of the inherited lamp rather
    // than adding a component beside it.
    EXPECT_EQ(tall.Self().Components().size(), 1u);
    // Given to Tall, the 9 travels through Beacon to the lamp template's radius parameter.
    EXPECT_EQ(tall.radius, 9);
    // The new list replaces the inherited one; joined to it, there would be three items.
    EXPECT_EQ(tall.pulses.size(), 2u);
    EXPECT_EQ(tall.mast->SiblingIndex(), 0);
    EXPECT_EQ(tall.next->radius, 8);
    EXPECT_EQ(tall.next->Position().y, 7);
    EXPECT_EQ(tall.spark.Name(), "Tall");
    EXPECT_FALSE(tall.Self().Find("Handle"));
}

TEST_F(TemplateTest, BrokenContentNamesItsLineAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {{"<Lanp/>", "unknown component"},
                                                         {"<Lamp radios='1'/>", "no field 'radios'"},
                                                         {"<Lamp radius='1x'/>", "not a number"},
                                                         {"<Lamp next='#nobody'/>", "leads nowhere"},
                                                         {"<Lamp onLit='Shrink'/>", "no handler"},
                                                         {"<Lamp onLit='Grow'/>", "needs an argument"},
                                                         {"<Lamp spark='absent'/>", "unknown template"},
                                                         {"<Lamp><pulses><item/></pulses></Lamp>", "needs 'at'"},
                                                         {"<Beacon/>", "needs 'mast'"},
                                                         {"<use template='lamp' radius='wide'/>", "not a number"},
                                                         {"<use template='lamp' colour='red'/>", "no field 'colour'"},
                                                         {"<Lamp radius=1/>", "attribute"}};
    int number = 0;
    for (const auto& [line, complaint] : cases) {
        const std::string name = fmt::format("broken{}", ++number);
        // The snippet stands on the second line, hence the ":2:" below. A bad parameter is thus
        // blamed on the use that passed it, not on the lamp template.
        WriteAsset("templates/" + name + ".xml", fmt::format("<object>\n{}\n</object>", line));
        EXPECT_THAT([&] { Prefab(name).Instantiate(); },
                    ThrowsMessage<Error>(AllOf(HasSubstr(name + ".xml:2:"), HasSubstr(complaint))));
    }
    // Any object built before its template turned out to be broken would still be counted here.
    EXPECT_EQ(world.ObjectCount(), 0);
}

}  // namespace
}  // namespace ww
