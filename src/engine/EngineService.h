// What every service of an engine (Engine.h) works with: the engine it belongs to, through which
// it calls the other services, and the session with its parts (the game, what the interface
// keeps, what the screen marks) and the surroundings it reports to. Each service inherits it
// privately: these are its own means, not part of what it offers.
#pragma once

#include "engine/Session.h"

namespace kabefuda {

class Engine;

class EngineService {
 protected:
  EngineService(Engine& engine, Session& session)
      : engine_(engine),
        session_(session),
        game_(session.Game()),
        ui_(session.Interface()),
        screen_(session.Screen()),
        repaints_(session.Painter()),
        dialogue_(session.Window()),
        view_(session.Viewer()) {}
  EngineService(const EngineService&) = delete;
  EngineService& operator=(const EngineService&) = delete;

  Engine& engine_;
  Session& session_;
  GameState& game_;
  InterfaceState& ui_;
  ScreenState& screen_;
  Repaints& repaints_;
  Dialogue& dialogue_;
  BoardView& view_;
};

}  // namespace kabefuda
