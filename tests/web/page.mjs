// Drives Quillora's page in Debian's chromium: a loopback server for the page, the browser, and
// what the page is watched with (canvas pixels, frame times, the sound it makes, its console).

import { execFileSync } from "node:child_process";
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import { parseArgs } from "node:util";
import zlib from "node:zlib";
import puppeteer from "puppeteer-core";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
};

// Serves the page's folder on 127.0.0.1 at a free port; resolves to the server and its address.
export function servePage(folder) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://page").pathname);
    const file = path.join(folder, name === "/" ? "index.html" : path.normalize(name));
    if (!file.startsWith(folder + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      "Content-Type": types[path.extname(file)] || "application/octet-stream",
      "Cache-Control": "no-store",
    });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => {
      resolve({ server, url: `http://127.0.0.1:${server.address().port}/` });
    });
  });
}

// The bytes of every file of the page, and gzipped as a server would send them.
export function transferSize(folder) {
  let plain = 0;
  let compressed = 0;
  for (const name of fs.readdirSync(folder)) {
    const bytes = fs.readFileSync(path.join(folder, name));
    plain += bytes.length;
    compressed += zlib.gzipSync(bytes, { level: 9 }).length;
  }
  return { plain, compressed };
}

// Headless chromium with WebGL on its software renderer, sound allowed only after a gesture as
// on a phone, and a profile of its own that keeps IndexedDB across reloads.
export function launchBrowser(chromium, profile) {
  return puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: [
      "--no-sandbox",
      "--enable-unsafe-swiftshader",
      "--use-angle=swiftshader",
      "--autoplay-policy=document-user-activation-required",
      "--lang=en-US",
    ],
  });
}

// Runs in the page before its scripts. After every animation frame in which the game drew on
// the canvas, it answers the pixel reads asked for (the drawing buffer is whole only then; a
// frame that looked as the one before drew at most into the game's own pictures, and the
// canvas shows the frame before it) and, while frames are measured, times the frame with its
// drawing finished (a one-pixel read waits for it).
// It also records the peak of the sound the game's mixer puts out, counts draw calls and the
// frames drawn, and can make the browser's storage slow to finish its writes.
function watchPage() {
  const watch = {
    reads: [],
    measuring: false,
    frameTimes: [],
    draws: 0,
    screenDraws: 0,
    frames: 0,
    soundPeak: 0,
    audio: null,
    // Milliseconds by which every write to IndexedDB is late; the frames drawn while each
    // late write was on its way.
    slowStorage: 0,
    storageWrites: [],
  };
  window.quilloraWatch = watch;
  const pixel = new Uint8Array(4);
  let wrapped = null;
  const context = () => {
    const gl = window.Module && window.Module.ctx;
    if (gl && wrapped !== gl) {
      wrapped = gl;
      for (const name of ["drawArrays", "drawElements"]) {
        const draw = gl[name].bind(gl);
        gl[name] = (...args) => {
          watch.draws += 1;
          if (gl.getParameter(gl.FRAMEBUFFER_BINDING) === null) {
            watch.screenDraws += 1;
          }
          return draw(...args);
        };
      }
    }
    return gl;
  };
  const animationFrame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) =>
    animationFrame((time) => {
      const drawsBefore = watch.draws;
      const screenDrawsBefore = watch.screenDraws;
      const start = performance.now();
      callback(time);
      const gl = context();
      if (!gl || watch.draws === drawsBefore) {
        return;
      }
      watch.frames += 1;
      if (watch.measuring) {
        gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
        watch.frameTimes.push(performance.now() - start);
      }
      if (watch.screenDraws === screenDrawsBefore) {
        return; // drawn only into the game's own pictures: the canvas still shows the last frame
      }
      for (const read of watch.reads.splice(0)) {
        const { x, y, width, height } = read.rect;
        const pixels = new Uint8Array(width * height * 4);
        gl.readPixels(x, gl.drawingBufferHeight - y - height, width, height, gl.RGBA,
                      gl.UNSIGNED_BYTE, pixels);
        read.resolve({ width, height, canvasWidth: gl.drawingBufferWidth,
                       canvasHeight: gl.drawingBufferHeight, pixels: Array.from(pixels) });
      }
    });
  const transaction = IDBDatabase.prototype.transaction;
  const completion = Object.getOwnPropertyDescriptor(IDBTransaction.prototype, "oncomplete");
  IDBDatabase.prototype.transaction = function (stores, mode, ...rest) {
    const writing = transaction.call(this, stores, mode, ...rest);
    const delay = watch.slowStorage;
    if (mode === "readwrite" && delay > 0) {
      const write = { framesAtStart: watch.frames, framesDrawn: null };
      watch.storageWrites.push(write);
      Object.defineProperty(writing, "oncomplete", {
        set(complete) {
          completion.set.call(writing, (event) => setTimeout(() => {
            write.framesDrawn = watch.frames - write.framesAtStart;
            complete(event);
          }, delay));
        },
        get() {
          return completion.get.call(writing);
        },
      });
    }
    return writing;
  };
  // Headless chromium lets any page play sound; a phone's browser does not before a touch. The
  // page is held to the phone's rule: sound made before a gesture waits suspended, and only a
  // gesture that counts (a touch's end, a click, a key) lets it resume.
  const PageAudio = window.AudioContext;
  const resume = PageAudio.prototype.resume;
  PageAudio.prototype.resume = function () {
    return navigator.userActivation.isActive ? resume.call(this) : new Promise(() => {});
  };
  window.AudioContext = class extends PageAudio {
    constructor(...args) {
      super(...args);
      if (!navigator.userActivation.isActive) {
        this.suspend();
      }
    }
  };
  const createProcessor = AudioContext.prototype.createScriptProcessor;
  AudioContext.prototype.createScriptProcessor = function (...args) {
    watch.audio = this;
    const node = createProcessor.apply(this, args);
    const handler = Object.getOwnPropertyDescriptor(ScriptProcessorNode.prototype, "onaudioprocess");
    Object.defineProperty(node, "onaudioprocess", {
      set(process) {
        handler.set.call(node, (event) => {
          process(event);
          for (let channel = 0; channel < event.outputBuffer.numberOfChannels; ++channel) {
            for (const sample of event.outputBuffer.getChannelData(channel)) {
              watch.soundPeak = Math.max(watch.soundPeak, Math.abs(sample));
            }
          }
        });
      },
      get() {
        return handler.get.call(node);
      },
    });
    return node;
  };
}

export class GamePage {
  // viewport: the page's size in CSS pixels, with its device pixel ratio.
  constructor(page, viewport) {
    this.page = page;
    this.viewport = viewport;
    this.problems = [];
    this.logged = [];
    page.on("console", (message) => {
      if (message.type() === "error") {
        this.problems.push(`console error: ${message.text()}`);
      } else if (message.type() === "log") {
        this.logged.push(message.text());
      }
    });
    page.on("pageerror", (error) => this.problems.push(`page error: ${error.message}`));
    page.on("requestfailed", (request) =>
      this.problems.push(`request failed: ${request.url()} ${request.failure()?.errorText}`));
  }

  static async open(browser, viewport) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    await page.evaluateOnNewDocument(watchPage);
    const game = new GamePage(page, viewport);
    game.protocol = await page.createCDPSession();
    return game;
  }

  // Runs the function in the page with the argument and gives its result back. Unlike
  // puppeteer's evaluate, it does not count as a gesture of the player's, which would let
  // sound start before any touch.
  async run(fn, argument) {
    const { result, exceptionDetails } = await this.protocol.send("Runtime.evaluate", {
      expression: `(${fn})(${JSON.stringify(argument)})`,
      awaitPromise: true,
      returnByValue: true,
      userGesture: false,
    });
    if (exceptionDetails) {
      throw new Error(`in the page: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
    }
    return result.value;
  }

  // The game lays its screens out once, for the canvas it starts on: the portrait picture of
  // the design's 640 units across, never wider than 640 × 960, and shows that picture whole,
  // centred, in whatever the canvas becomes.
  rememberPicture() {
    const { width, height, deviceScaleFactor } = this.viewport;
    const pixelWidth = Math.round(width * deviceScaleFactor);
    const pixelHeight = Math.round(height * deviceScaleFactor);
    this.picture = {
      width: Math.min(pixelWidth, Math.round((pixelHeight * 640) / 960)),
      height: pixelHeight,
    };
  }

  // The visible height of the screens in design units.
  get designHeight() {
    return (this.picture.height * 640) / this.picture.width;
  }

  // The canvas pixel of a design point, x from the left and y from the top.
  canvasPoint(x, y, canvasWidth, canvasHeight) {
    const scale = Math.min(canvasWidth / this.picture.width, canvasHeight / this.picture.height);
    const left = (canvasWidth - this.picture.width * scale) / 2;
    const top = (canvasHeight - this.picture.height * scale) / 2;
    const unit = (this.picture.width * scale) / 640;
    return { x: left + x * unit, y: top + y * unit, unit };
  }

  async canvasSize() {
    return this.run(() => ({
      width: document.getElementById("canvas").width,
      height: document.getElementById("canvas").height,
    }));
  }

  // The pixels of a design rectangle (x, y from the top), read after the game's next frame.
  async readDesign(x, y, width, height) {
    const canvas = await this.canvasSize();
    const corner = this.canvasPoint(x, y, canvas.width, canvas.height);
    const rect = {
      x: Math.max(0, Math.round(corner.x)),
      y: Math.max(0, Math.round(corner.y)),
      width: Math.max(1, Math.round(width * corner.unit)),
      height: Math.max(1, Math.round(height * corner.unit)),
    };
    return this.readCanvas(rect);
  }

  async readCanvas(rect) {
    return this.run(
      (rect) => new Promise((resolve) => window.quilloraWatch.reads.push({ rect, resolve })),
      rect);
  }

  // The share of the rectangle's pixels that the colour test accepts.
  async shareOf(x, y, width, height, accepts) {
    const { pixels } = await this.readDesign(x, y, width, height);
    let accepted = 0;
    for (let i = 0; i < pixels.length; i += 4) {
      if (accepts(pixels[i], pixels[i + 1], pixels[i + 2])) {
        accepted += 1;
      }
    }
    return accepted / (pixels.length / 4);
  }

  // Waits until the check holds, polling the canvas; fails with the name after the deadline.
  // It must hold on two frames running: the frame of a screen that a scene change is about to
  // replace can look like the next one, and the game takes no touch before that change.
  async waitFor(name, check, seconds = 30) {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
      if ((await check()) && (await check())) {
        return;
      }
      if (Date.now() > deadline) {
        throw new Error(`gave up waiting for ${name}`);
      }
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }

  // Where the puzzle screen shows a cell of the level, in design units from the top: the
  // board's world rectangle (15 units a cell, 10 of margin) fitted into the screen below the
  // 155 units of its top bar.
  cellPoint(level, [x, y]) {
    const height = this.designHeight;
    const min = [-10, -10];
    const max = [15 * level.width - 5, 15 * level.height - 5];
    const zoom = Math.min((height - 155) / (max[1] - min[1]), 640 / (max[0] - min[0]));
    const centre = [(min[0] + max[0]) / 2, (min[1] + max[1]) / 2];
    const up = (height - 155) / 2 + (15 * y - centre[1]) * zoom;
    return [320 + (15 * x - centre[0]) * zoom, height - up];
  }

  // Where a design point is on the page, in CSS pixels.
  async pagePoint(x, y) {
    const canvas = await this.canvasSize();
    const point = this.canvasPoint(x, y, canvas.width, canvas.height);
    return { x: point.x / this.viewport.deviceScaleFactor, y: point.y / this.viewport.deviceScaleFactor };
  }

  // A click with the mouse, down and up a tenth of a second apart, as a person clicks.
  async click(x, y) {
    const point = await this.pagePoint(x, y);
    await this.page.mouse.click(point.x, point.y, { delay: 100 });
  }

  // A tap of a finger.
  async tap(x, y) {
    const point = await this.pagePoint(x, y);
    await this.page.touchscreen.tap(point.x, point.y);
  }

  // The analytics hits that the page wrote to its console so far.
  analyticsHits() {
    return this.logged.flatMap((line) => {
      try {
        return [JSON.parse(line)];
      } catch {
        return [];
      }
    });
  }

  async watched() {
    return this.run(() => {
      const watch = window.quilloraWatch;
      return {
        draws: watch.draws,
        soundPeak: watch.soundPeak,
        sound: watch.audio ? watch.audio.state : "none",
      };
    });
  }

  // Makes IndexedDB finish its writes late by the milliseconds (0: as it comes), and gives the
  // frames drawn while each write so far was on its way.
  async slowStorage(milliseconds) {
    return this.run((milliseconds) => {
      window.quilloraWatch.slowStorage = milliseconds;
      return window.quilloraWatch.storageWrites;
    }, milliseconds);
  }

  async measureFrames(on) {
    return this.run((on) => {
      const watch = window.quilloraWatch;
      watch.measuring = on;
      return on ? (watch.frameTimes = []) : watch.frameTimes;
    }, on);
  }

  // Makes the page hidden or visible again, as switching tabs or apps does.
  async setHidden(hidden) {
    await this.run((hidden) => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => hidden });
      Object.defineProperty(document, "visibilityState", {
        configurable: true,
        get: () => (hidden ? "hidden" : "visible"),
      });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
  }
}

// The script's options, --name value each: the required ones, and those with a default. A
// required one missing ends the script with a line on standard error.
export function commandLine(program, required, defaults = {}) {
  const known = {};
  for (const name of [...required, ...Object.keys(defaults)]) {
    known[name] = { type: "string", default: defaults[name] };
  }
  const { values } = parseArgs({ options: known });
  for (const name of required) {
    if (!values[name]) {
      console.error(`${program}: --${name} is missing`);
      process.exit(2);
    }
  }
  return values;
}

// The level's board and recorded touches, as the authoring tool reads them from the pack.
export function recordedLevel(tools, level) {
  const text = execFileSync(tools, ["show", level], { encoding: "utf8" });
  const size = text.match(/(\d+) x (\d+) board/);
  const solution = text.match(/^solution: \d+ touch(?:es)?: (.*)$/m);
  if (!size || !solution) {
    throw new Error(`cannot read the level from "quillora-tools show ${level}":\n${text}`);
  }
  const touches = [...solution[1].matchAll(/\((\d+), (\d+)\)/g)].map((m) => [+m[1], +m[2]]);
  return { width: +size[1], height: +size[2], touches };
}

// The median and the 99th percentile of the times.
export function medianAndP99(times) {
  const sorted = [...times].sort((a, b) => a - b);
  const at = (share) => sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
  return { median: at(0.5), p99: at(0.99), frames: sorted.length };
}
