/*
 * Connects an SDL window to the engine. PumpEvents turns mouse, touch and key events into engine
 * input in canvas units and reports a changed size, while Draw has the renderer prepare and
 * present a frame. Everything lives in State, whose flags outlast the event that set them, so the
 * accessors can be asked at any time between pumps.
 */
#include "engine/window.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <optional>

#include "engine/drawing/bitmap.h"
#include "engine/drawing/pictures.h"
#include "engine/engine.h"
#include "engine/quit_signals.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/video.h"
#include "engine/x_errors.h"

namespace gorvik {
namespace {

constexpr SDL_Point kSmallestSize{225, 400};
constexpr int kIconSide = 128;
constexpr int kMouseFinger = 0;

// The letters go by their place on the keyboard, so that they form a cross in every layout.
std::optional<Key> KeyOf(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_ESCAPE:
    // SDL's code for the back button on Android.
    case SDL_SCANCODE_AC_BACK: return Key::Back;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_W: return Key::W;
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_S: return Key::S;
    case SDL_SCANCODE_D: return Key::D;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    default: return {};
  }
}

// Goes by the letter, not by its place on the keyboard as KeyOf does, so Ctrl+V follows the
// layout.
bool IsPaste(const SDL_Keysym& key) {
  return (key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0) ||
         (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0);
}

std::string ClipboardLine() {
  // SDL allocates the text and leaves it to the caller to free, which Owned does once it has been
  // copied.
  std::string text = Owned<char, SDL_free>(SDL_GetClipboardText()).get();
  // Drops line breaks and tabs too, which makes it one line. The letter is unsigned because bytes
  // of UTF-8 sequences could be negative as plain char, and would then be dropped as well.
  std::erase_if(text, [](unsigned char letter) { return letter < ' '; });
  return text;
}

// SDL takes the premultiplied pixels for straight ones, which only darkens the rim of a dark outline.
void SetIcon(SDL_Window& window, Pictures& pictures) {
  const Picture* picture = pictures.Find("window_icon");
  if (picture == nullptr) return;
  Bitmap icon = picture->Rasterise(kIconSide, kIconSide);
  // The surface borrows the pixels of `icon` without copying them, so `icon` must outlive it;
  // being declared first, it does.
  const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_ARGB8888));
  SDL_SetWindowIcon(&window, surface.get());
}

}  // namespace

void ShowMessageBox(const std::string& title, const std::string& text, int endStatus) {
  if (!Video::HasDesktop()) return;
  // Must stay in scope during the next call, which blocks until the box is closed, with no
  // PumpEvents to notice a quit signal.
  const EndOnQuitSignal endsOnSignal(endStatus);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
  KeepCatchingXErrors();
}

struct Window::State {
  State(Engine& shownEngine, const std::string& title)
      : engine(shownEngine), video(Video::Output::Desktop, title), renderer(engine, video.window()) {}

  void ReportSize() {
    SDL_Point size{};
    SDL_GL_GetDrawableSize(&video.window(), &size.x, &size.y);
    // Skips an empty size, which would leave no usable canvas, and one that the engine already
    // knows.
    if (size.x <= 0 || size.y <= 0 || (size.x == pixelSize.x && size.y == pixelSize.y)) return;
    pixelSize = size;
    engine.SetWindowSize({static_cast<float>(size.x), static_cast<float>(size.y)});
  }

  // From fractions of the window, counted from its top left.
  Vec2 OnCanvas(float x, float y) const { return engine.canvasSize() * Vec2{x, 1 - y}; }

  // Mouse positions come in window units, which differ from pixels on dense displays, so they are
  // divided by the window size and not the drawable size. In a window of 400 by 800, the point
  // (100, 200) gives 0.25 and, counted from the bottom, 0.75 of the canvas.
  Vec2 MouseOnCanvas(int x, int y) const {
    SDL_Point size{};
    SDL_GetWindowSize(&video.window(), &size.x, &size.y);
    return OnCanvas(static_cast<float>(x) / static_cast<float>(size.x),
                    static_cast<float>(y) / static_cast<float>(size.y));
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: closeRequested = true; break;
      case SDL_WINDOWEVENT: OnWindow(event.window); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: OnMouseButton(event.button); break;
      case SDL_MOUSEMOTION:
        // Without a button down the mouse is no finger, so hovering is not passed on.
        if (mouseDown) engine.input.FingerMove(kMouseFinger, MouseOnCanvas(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEWHEEL:
        // preciseY keeps the fractions of a notch that smooth wheels and touchpads send.
        engine.input.Wheel(MouseOnCanvas(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: OnFinger(event.tfinger); break;
      case SDL_KEYDOWN: OnKey(event.key); break;
      case SDL_TEXTINPUT: engine.input.Type(event.text.text); break;
      default: break;
    }
  }

  void OnWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused = true;
    if (event.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
    focused = false;
    // The release may go to another window, so whatever is held is forgotten here. A release that
    // does arrive later finds no press and is ignored.
    mouseDown = false;
    fingers.clear();
    engine.input.CancelTouches();
  }

  void OnMouseButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // Lets through only real changes, so the engine gets each press and its release in turn.
    if (event.button != SDL_BUTTON_LEFT || down == mouseDown) return;
    mouseDown = down;
    if (down) {
      engine.input.FingerDown(kMouseFinger, MouseOnCanvas(event.x, event.y));
    } else {
      engine.input.FingerUp(kMouseFinger, MouseOnCanvas(event.x, event.y));
    }
  }

  void OnFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad reports fingers too, but it moves the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const Vec2 position = OnCanvas(event.x, event.y);
    // Every touch gets a new number, even if SDL uses its id again. The count starts at
    // kMouseFinger, so the first finger is 1 and does not clash with the mouse.
    if (event.type == SDL_FINGERDOWN) fingers[event.fingerId] = ++lastFinger;
    const auto finger = fingers.find(event.fingerId);
    // Unknown fingers are those that were forgotten when the focus was lost.
    if (finger == fingers.end()) return;
    if (event.type == SDL_FINGERDOWN) return engine.input.FingerDown(finger->second, position);
    if (event.type == SDL_FINGERMOTION) return engine.input.FingerMove(finger->second, position);
    engine.input.FingerUp(finger->second, position);
    fingers.erase(finger);
  }

  void OnKey(const SDL_KeyboardEvent& event) {
    if (IsPaste(event.keysym)) return engine.input.Type(ClipboardLine());
    const std::optional<Key> key = KeyOf(event.keysym.scancode);
    // A held key repeats; only Backspace passes that on, to go on deleting.
    if (key && (event.repeat == 0 || key == Key::Backspace)) engine.input.PressKey(*key);
  }

  Engine& engine;
  // Must stay ahead of `renderer`, which is built on its window and has to be destroyed before it.
  Video video;
  Renderer renderer;
  SDL_Point pixelSize{};
  bool focused = true;
  bool closeRequested = false;
  bool mouseDown = false;
  // Our numbers for the fingers that are on the screen.
  std::map<SDL_FingerID, int> fingers;
  int lastFinger = kMouseFinger;
};

Window::Window(Engine& engine, const std::string& title) : state_(std::make_unique<State>(engine, title)) {
  SDL_Window& window = state_->video.window();
  SDL_SetWindowMinimumSize(&window, kSmallestSize.x, kSmallestSize.y);
  SetIcon(window, engine.pictures());
  // A desktop that takes the window away treats it as closed, and the game must hear of it.
  if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) CatchXErrors();
  SDL_ShowWindow(&window);
  // Gives the engine its size before the first PumpEvents.
  state_->ReportSize();
}

Window::~Window() {
  // Runs while the members still exist, so `video` is told before its own destructor starts.
  if (HadXError()) state_->video.Abandon();
}

void Window::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) state_->Handle(event);
  // Once after all events, so a burst of resizing changes the engine's size a single time.
  state_->ReportSize();
}

void Window::Draw() {
  state_->renderer.Prepare();
  state_->renderer.Present();
}

bool Window::focused() const {
  return state_->focused;
}

bool Window::minimised() const {
  // A hidden window counts as minimised too.
  return (SDL_GetWindowFlags(&state_->video.window()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

bool Window::closeRequested() const {
  // Besides SDL's own request, a quit signal or an X error asks for the end. Nothing resets the
  // stored flag, so a request stands.
  return state_->closeRequested || QuitSignalled() || HadXError();
}

}  // namespace gorvik
