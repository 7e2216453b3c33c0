#include "engine/media/DesktopWindow.h"

#include "engine/core/Director.h"
#include "engine/core/FramePacer.h"
#include "engine/core/Scene.h"
#include "engine/media/sdl/RenderDeviceBackend.h"
#include "engine/media/sdl/SdlInput.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The screens are laid out once, for the picture the window first shows, which is never wider
// than the design's proportions. SDL then keeps that picture and fits it into the window with
// bars around it, when the window is wider or is resized later, so no running screen loses its
// layout; it hands the mouse and fingers over in the picture's pixels.
void keepGameArea(SDL_Renderer* renderer, Size design) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const int portraitWidth =
        static_cast<int>(std::lround(static_cast<float>(height) * design.width / design.height));
    SDL_RenderSetLogicalSize(renderer, std::min(width, portraitWidth), height);
}

// Whether the renderer's vertical sync waits for the display itself: SDL's OpenGL renderers do
// when the driver takes a swap interval, its software renderer never does.
bool presentsWithDisplay(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        return false;
    }
    if (SDL_GL_GetCurrentContext() != nullptr) {
        return SDL_GL_GetSwapInterval() != 0;
    }
    return true;
}

// Events after which the window's picture must be drawn again even if nothing in it changed.
bool losesPicture(const SDL_Event& event) {
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        return true;
    }
    if (event.type != SDL_WINDOWEVENT) {
        return false;
    }
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        return true;
    default:
        return false;
    }
}

} // namespace

struct DesktopWindow::State {
    SDL_Window* window = nullptr;
    std::unique_ptr<RenderDevice> device;
    SdlInput input;
    bool running = true;
    // When the last frame started (performance counter), 0 before the first frame and after
    // the frame loop stood still.
    Uint64 lastFrame = 0;
    FramePacer pacer;
};

std::unique_ptr<DesktopWindow> DesktopWindow::open(const std::string& title, int width,
                                                   int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return nullptr;
    }
    // SDL batches draw calls only when asked to once a backend is chosen.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Size design = Director::getInstance().getDesignResolutionSize();
    if (width <= 0 || height <= 0) {
        SDL_Rect usable{0, 0, 800, 600};
        SDL_GetDisplayUsableBounds(0, &usable);
        height = std::max(240, usable.h * 9 / 10);
        width = static_cast<int>(static_cast<float>(height) * design.width / design.height);
    }
    auto state = std::make_unique<State>();
    state->window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (state->window == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(state->window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(state->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        SDL_DestroyWindow(state->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // Presenting in step with the display, where the renderer can, draws no frame that the
    // display never shows. Where it cannot, SDL would sleep in the present until a frame's
    // worth of whole milliseconds had passed since the last one: a second clock beside the
    // frame loop's own pacing, which only makes the present wait for it.
    SDL_RenderSetVSync(renderer, 1);
    if (!presentsWithDisplay(renderer)) {
        SDL_RenderSetVSync(renderer, 0);
    }
    state->device =
        std::make_unique<RenderDevice>(std::make_unique<RenderDeviceBackend>(renderer, nullptr));
    keepGameArea(renderer, design);
    std::unique_ptr<DesktopWindow> opened(new DesktopWindow(std::move(state)));
    opened->takeGameArea();
    return opened;
}

DesktopWindow::DesktopWindow(std::unique_ptr<State> initial) : state(std::move(initial)) {
    RenderDevice::setCurrent(state->device.get());
    Director::getInstance().setRenderer(&state->device->getRenderer());
    state->input.onQuit = [this] { stop(); };
    state->input.onBackground = [this] {
        if (onBackground) {
            onBackground();
        }
    };
    state->input.onForeground = [this] {
        if (onForeground) {
            onForeground();
        }
    };
}

DesktopWindow::~DesktopWindow() {
    Director& director = Director::getInstance();
    if (director.getRenderer() == &state->device->getRenderer()) {
        director.setRenderer(nullptr);
    }
    state->device.reset();
    SDL_DestroyWindow(state->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

RenderDevice& DesktopWindow::getDevice() {
    return *state->device;
}

Vec2 DesktopWindow::windowPointOf(Vec2 design) const {
    const Director& director = Director::getInstance();
    const float scale = director.getFrameScale();
    int x = 0;
    int y = 0;
    SDL_RenderLogicalToWindow(state->device->getBackend().getSdlRenderer(), design.x * scale,
                              (director.getVisibleSize().height - design.y) * scale, &x, &y);
    return {static_cast<float>(x), static_cast<float>(y)};
}

void DesktopWindow::takeGameArea() {
    RenderDevice& device = *state->device;
    device.updatePixelSize();
    Director& director = Director::getInstance();
    director.setFrameSize(Size(static_cast<float>(device.getPixelWidth()),
                               static_cast<float>(device.getPixelHeight())));
    device.setDesignArea(director.getVisibleSize());
    state->input.setDrawableSize(device.getPixelWidth(), device.getPixelHeight());
}

bool DesktopWindow::stepFrame() {
    Director& director = Director::getInstance();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (losesPicture(event)) {
            state->device->getBackend().getRenderer().forgetShownFrame();
        }
        state->input.handle(event, director);
    }
    if (!state->running || !director.isFrameLoopRunning()) {
        state->lastFrame = 0;
        return false;
    }
    const Uint64 start = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // A frame after a long stall (a dragged window) counts as a short one.
    const double dt =
        state->lastFrame == 0
            ? 0.0
            : std::min(0.25, static_cast<double>(start - state->lastFrame) / frequency);
    state->lastFrame = start;
    director.stepFrame(static_cast<float>(dt));
    if (state->device->getBackend().getRenderer().isFrameUnchanged()) {
        return false;
    }
    SDL_RenderPresent(state->device->getBackend().getSdlRenderer());
    return true;
}

void DesktopWindow::waitForNextFrame() {
    const double now = static_cast<double>(SDL_GetPerformanceCounter()) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
    const double wait =
        state->pacer.waitAfterFrame(now, Director::getInstance().getFrameInterval());
    if (wait > 0) {
        SDL_Delay(static_cast<Uint32>(std::ceil(wait * 1000)));
    }
}

void DesktopWindow::run() {
    const Director& director = Director::getInstance();
    while (state->running) {
        if (!director.isFrameLoopRunning()) {
            SDL_WaitEventTimeout(nullptr, 100);
            state->pacer.restart();
            stepFrame();
            continue;
        }
        stepFrame();
        waitForNextFrame();
    }
}

void DesktopWindow::stop() {
    state->running = false;
}

bool DesktopWindow::isRunning() const {
    return state->running;
}

bool captureScreen(const std::string& path) {
    Scene* scene = Director::getInstance().getRunningScene();
    const FrameImage image = RenderDevice::getCurrent().captureFrame([scene](Renderer& renderer) {
        if (scene != nullptr) {
            scene->visit(renderer, Transform::identity(), Color4B());
        }
    });
    return image.saveAsPng(path);
}

} // namespace engine
