/*
 * Loads the shader pack through a stepwise task and then looks shaders up by name. Step returning
 * false means the task has finished, after which PreparedShaders and GetShader hand out the same
 * objects. A missing pack and a missing shader are told apart by their log lines.
 */
#include "Engine/Log.h"
#include "Loader/ShaderLoader.h"
#include "Support/PackFolder.h"
#include "Support/RunnerFrames.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Engine::LogCapture;
using Engine::LogLevel;
using Loader::ShaderLoader;

TEST(ShaderLoader, LoadsTheOneResidentPackAndPreparesItsShaders)
{
    Testing::PackFolder folder;
    folder.WritePack("Shaders/shaders_all.shader", {{"Unlit", "u"}, {"Fog", "f"}});
    Testing::RunnerFrames frames;
    ShaderLoader shaders;
    shaders.InitShaderLoader(folder.Path() + "Shaders/");

    Engine::Task load = shaders.LoadAllShaderSync();
    EXPECT_FALSE(load.Step()) << "a local pack is ready in the first step";
    ASSERT_EQ(shaders.PreparedShaders().size(), 2u);
    // Unlit is listed first when the pack is written, yet Fog comes first here, so callers should
    // not count on the order of that list.
    EXPECT_EQ(shaders.PreparedShaders()[0]->Name(), "Fog");
    EXPECT_EQ(shaders.GetShader("Unlit"), shaders.PreparedShaders()[1]);

    LogCapture log;
    EXPECT_EQ(shaders.GetShader("Toon"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ShaderLoader GetShader, obj can not be null. key : Toon"));
    // The pack is resident, so a release is refused; the frame stepped next would bring out an
    // unload that was merely postponed.
    EXPECT_FALSE(shaders.Loader().ReleaseAsset(ShaderLoader::m_ShaderName)) << "resident";
    frames.Step();
    EXPECT_NE(shaders.GetShader("Fog"), nullptr);
}

TEST(ShaderLoader, SaysWhenThePackIsNotThere)
{
    ShaderLoader shaders;
    LogCapture log;
    // With no pack the error names the pack, shaders_all, and not the shader asked for.
    EXPECT_EQ(shaders.GetShader("Unlit"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ShaderLoader GetShader, AssetBundle can not be null. key : shaders_all"));

    // Never initialised: the load cannot start, so there is no pack to prepare.
    Engine::Task load = shaders.LoadAllShaderSync();
    EXPECT_FALSE(load.Step());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ShaderLoader load shader error, no assetpackshaders_all"));
    EXPECT_TRUE(shaders.PreparedShaders().empty());
}
