#pragma once
// A fresh engine with a top-down main camera and a private assets folder for render tests.
// The camera stands at (0, 50, 0) turned (90, 0, 0) with orthographic size 10 on the 540 x 960
// screen: 48 pixels per world unit, world (0, y, 0) at pixel (270, 480), +x right, +z up.
// Every test ends on the null back end with the real assets folder back in place.
#include <string>

#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/TempFolder.h"
#include "support/EngineFixture.h"

namespace render_testing {

class RenderTest : public testing_support::EngineTest {
protected:
    static constexpr float kPixelsPerUnit = 48.f;

    void SetUp() override {
        EngineTest::SetUp();
        platform::Screen::SetSize(540, 960);
        _realAssets = platform::Resources::AssetsDirectory();
        platform::Resources::SetAssetsDirectory(assets.path().string());
        GameObject* cam = Make("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().SetPosition({0, 50, 0});
        cam->transform().SetEulerAngles({90, 0, 0});
        camera = &cam->AddComponent<platform::Camera>();
        camera->orthographicSize = 10;
    }
    void TearDown() override {
        platform::Renderer::Shutdown();
        platform::SpriteAtlas::enabled = true;
        platform::Resources::SetAssetsDirectory(_realAssets);
        platform::Screen::SetSize(540, 960);
        EngineTest::TearDown();
    }
    // The software back end on a blue background, each sprite loaded from now on with a texture
    // of its own (no atlas), for cases about how distinct textures are drawn and batched.
    void StartSoftwareWithOwnTextures() {
        platform::SpriteAtlas::enabled = false;
        ASSERT_TRUE(platform::Renderer::Init(platform::RendererMode::Software));
        camera->backgroundColor = platform::Color(0, 0, 1, 1);
    }

    using GameObject = platform::GameObject;

    // An SVG of w x h authored pixels filled with one colour, at assets/<path>.svg.
    void WriteSvg(const std::string& path, int w, int h, const std::string& fill) {
        std::filesystem::create_directories((assets.path() / path).parent_path());
        store_testing::WriteFile(assets.path() / (path + ".svg"),
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) +
                                     "\" height=\"" + std::to_string(h) + "\"><rect width=\"" + std::to_string(w) +
                                     "\" height=\"" + std::to_string(h) + "\" fill=\"" + fill + "\"/></svg>");
    }

    // A sprite lying flat on the battlefield at `position`.
    platform::SpriteRenderer& FlatSprite(const std::string& name, const std::string& spritePath,
                                         const platform::Vector3& position, int sortingOrder = 0) {
        GameObject* o = Make(name);
        o->transform().SetPosition(position);
        o->transform().SetEulerAngles({90, 0, 0});
        auto& r = o->AddComponent<platform::SpriteRenderer>();
        r.sprite = platform::Resources::LoadSprite(spritePath);
        r.sortingOrder = sortingOrder;
        return r;
    }

    store_testing::TempFolder assets;
    platform::Camera* camera = nullptr;

private:
    std::string _realAssets;
};

}  // namespace render_testing
