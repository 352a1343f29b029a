#pragma once

#include "platform/maths/curve.h"
#include "platform/render/material.h"

namespace karvoss {

// How car models look as holograms and while an upgrade is fitted. Times are seconds; "Fernel" values are
// strengths of the hologram's rim.
struct SCRSkinnerSettings {
  Shader normalShader = Shader::Normal;
  Shader golographicShader = Shader::Hologram;
  Shader upgradeShader = Shader::Upgrade;
  Shader gameShader = Shader::Game;
  Asset<Texture> MatCapTexture;
  Color hologramColor = kWhite;
  Color hologramColor1 = kWhite;
  Color hologramClosed = kWhite;
  Color colorShadow = kBlack;
  float time = 4;
  float minFernel = 0.3f;
  float maxFernel = 0.8f;
  float timeAll = 2;
  float minFernelAll = 0.2f;
  float maxFernelAll = 0.3f;
  float timeToNormal = 0.3f;
  float settingDelay = 0.1f;
  float startScale = 1.2f;
  Curve animBehaviour;
  // The line around the player's car in a mission, which makes it stand out among the gangs' cars; width in
  // units.
  Color outlineColor = kClear;
  float outlineWidth = 0;

  KV_RECORD(SCRSkinnerSettings, normalShader, golographicShader, upgradeShader, gameShader, MatCapTexture,
            hologramColor, hologramColor1, hologramClosed, colorShadow, time, minFernel, maxFernel, timeAll,
            minFernelAll, maxFernelAll, timeToNormal, settingDelay, startScale, animBehaviour, outlineColor,
            outlineWidth);
};

}  // namespace karvoss
