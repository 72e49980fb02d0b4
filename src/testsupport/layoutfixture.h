/*
 * Gives each test a copied sample project, opened in its own environment, and helpers that read
 * and move controls. Show must run first: it sets component, through which the other helpers reach
 * the form's controls.
 */
#pragma once

// The sample project open in an environment, its application object handed to the add-in.

#include "core/mainstate.h"
#include "ide/environment.h"
#include "ide/formdesign.h"
#include "platform/dialogs.h"
#include "testsupport/temp_root.h"

#include <gtest/gtest.h>

#include <array>

namespace layout {

class LayoutTest : public testsupport::TempRootTest {
protected:
    // The sample must be on the disk before the project opens; a failed open ends the setup there,
    // with gVBInstance not assigned.
    void SetUp() override {
        disk.copySample();
        platform::dialogs::Script().clear();
        ASSERT_TRUE(env.OpenProject("C:\\SAMPLE\\Sample.vbp"));
        core::modMain().gVBInstance = env.ApplicationObject();
    }

    // Opens the form in the designer.
    void Show(const std::string& form) {
        component = env.FindComponent(form);
        ASSERT_TRUE(component);
        env.ShowDesigner(component);
    }
    // The name must be on the form shown. The check is not a fatal one, because gtest allows those
    // only in functions returning void.
    ide::DesignControl& Ctl(const std::string& name) {
        ide::DesignControl* c = component->design->Find(name);
        EXPECT_TRUE(c) << name;
        return *c;
    }
    void Pick(std::initializer_list<const char*> names) {
        std::vector<ide::DesignControl*> controls;
        for (const char* name : names) {
            controls.push_back(&Ctl(name));
        }
        component->design->Select(controls);
    }
    int Get(const std::string& control, const std::string& property) {
        return static_cast<int>(vbrt::CLng(Ctl(control).Get(property)));
    }
    // Left, Top, Width, Height.
    std::array<int, 4> Geo(const std::string& control) {
        return {Get(control, "Left"), Get(control, "Top"), Get(control, "Width"),
                Get(control, "Height")};
    }
    void Place(const std::string& control, int left, int top, int width, int height) {
        ide::DesignControl& c = Ctl(control);
        c.Set("Left", vbrt::Long{left});
        c.Set("Top", vbrt::Long{top});
        c.Set("Width", vbrt::Long{width});
        c.Set("Height", vbrt::Long{height});
    }

    // Destroyed before the base class's disk, so the drive outlives the environment.
    ide::Environment env;
    std::shared_ptr<ide::Component> component;
};

} // namespace layout
