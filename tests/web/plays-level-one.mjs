// Plays Quillora's page in a real browser as a new player on a phone would: waits for the main
// menu, goes Puzzle → the first pack → level 1, plays the level's recorded touches on its cells,
// sees the win window, reloads the page and sees level 1 solved; every save on the way reaches
// the browser's storage before the game draws on. Then it wins level 2 while the
// browser's storage refuses every write, and sees after a reload that the game went on and the
// progress kept is level 1's, whole. On the way it checks that sound starts with the first
// touch, whose click is heard; that the back gesture and Escape are the back key; that a hidden
// page draws nothing; that the analytics hits reach the console; and that a landscape viewport
// shows the portrait picture between bars, and a portrait one whole again.
// Any error in the console fails it. A screenshot of every step goes to the shots folder; the
// figures (transfer size, load time, frame times) to the output.
//   node plays-level-one.mjs --page DIR --chromium PATH --tools QUILLORA_TOOLS --pack FIRST_PACK
//                            --shots DIR

import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {
  commandLine, GamePage, launchBrowser, medianAndP99, recordedLevel, servePage, transferSize,
} from "./page.mjs";

const options = commandLine("plays-level-one", ["page", "chromium", "tools", "pack", "shots"]);

// Colours of the game's pictures.
const white = (r, g, b) => r > 200 && g > 200 && b > 200;
const green = (r, g, b) => g > 120 && g > r + 40 && g > b + 20;
const bright = (r, g, b) => r + g + b > 450;

const viewport = {
  width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
};
let step = 0;

async function shot(game, name) {
  step += 1;
  const file = path.join(options.shots, `${String(step).padStart(2, "0")}-${name}.png`);
  await game.page.screenshot({ path: file });
}

// The screens, told apart by pixels of the canvas (design units, y from the top).
const screens = {
  mainMenu: async (game) =>
    (await game.shareOf(130, 400, 140, 40, white)) > 0.08 &&
    (await game.shareOf(130, 640, 120, 40, white)) > 0.08,
  tutorialQuestion: async (game) =>
    (await game.shareOf(120, game.designHeight / 2 - 110, 400, 12, white)) > 0.5,
  packList: async (game) =>
    (await game.shareOf(120, 245, 100, 32, white)) > 0.08 &&
    !(await screens.tutorialQuestion(game)),
  levelList: async (game) => (await game.shareOf(75, 143, 100, 26, white)) > 0.08,
  // The level's icon in the list: a tick when solved.
  solved: async (game, level) =>
    (await game.shareOf(22, 140 + 60 * level, 36, 32, green)) > 0.05,
  winWindow: async (game) =>
    (await game.shareOf(480, game.designHeight / 2 + 145, 40, 40, green)) > 0.2,
};

// Opens the level from its list and plays its recorded touches: each waits for the chain of
// the one before to play out. Resolves to the frame times from the first touch to the win.
async function playLevel(game, level, index) {
  await game.click(320, 156 + 60 * index);
  const firstCell = game.cellPoint(level, level.touches[0]);
  await game.waitFor(`the board of level ${index + 1}`, async () =>
    (await game.shareOf(firstCell[0] - 15, firstCell[1] - 15, 30, 30, bright)) > 0.2);
  await shot(game, `level-${index + 1}`);
  await game.measureFrames(true);
  for (const [touch, cell] of level.touches.entries()) {
    if (touch > 0) {
      await new Promise((resolve) => setTimeout(resolve, 3000));
    }
    await game.click(...game.cellPoint(level, cell));
  }
  await game.waitFor(`the win window of level ${index + 1}`, () => screens.winWindow(game));
  const frames = medianAndP99(await game.measureFrames(false));
  await shot(game, `win-window-${index + 1}`);
  return frames;
}

async function openFirstPack(game) {
  await game.click(320, 420);
  await game.waitFor("the pack list", () => screens.packList(game));
  await game.click(320, 261);
  await game.waitFor("the level list", () => screens.levelList(game));
}

async function main() {
  fs.rmSync(options.shots, { recursive: true, force: true });
  fs.mkdirSync(options.shots, { recursive: true });
  const levels = [0, 1].map((index) => recordedLevel(options.tools, `${options.pack}:${index}`));
  const folder = path.resolve(options.page);
  const size = transferSize(folder);
  const { server, url } = await servePage(folder);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "quillora-browser-"));
  const browser = await launchBrowser(options.chromium, profile);
  const figures = {};
  try {
    const game = await GamePage.open(browser, viewport);
    game.rememberPicture();

    const loadStart = Date.now();
    await game.page.goto(url);
    await game.waitFor("the main menu", () => screens.mainMenu(game));
    figures.loadSeconds = (Date.now() - loadStart) / 1000;
    await shot(game, "main-menu");
    const silent = await game.watched();
    if (silent.sound !== "suspended" || silent.soundPeak !== 0) {
      throw new Error(`sound before any touch: ${JSON.stringify(silent)}`);
    }
    // Every save is in IndexedDB before the game goes on: with the storage slow to write, the
    // game draws no frame past the one that saved until the write is done.
    await game.slowStorage(1000);

    // The first touch, a finger's: it starts the sound, and its click is heard.
    await game.tap(320, 420);
    await game.waitFor("the tutorial question", () => screens.tutorialQuestion(game));
    await game.waitFor("the click of the first touch", async () => {
      const sound = await game.watched();
      return sound.sound === "running" && sound.soundPeak > 0.01;
    }, 5);
    await shot(game, "tutorial-question");

    await game.click(201, game.designHeight / 2 + 85);
    await game.waitFor("the pack list", () => screens.packList(game));
    await shot(game, "pack-list");
    // The analytics go to the console.
    if (!game.analyticsHits().some((hit) => hit.hit === "screen" && hit.name === "PuzzlePackMenu")) {
      throw new Error(`no screen hit of the pack list in the console: ${game.logged.join("\n")}`);
    }
    await game.click(320, 261);
    await game.waitFor("the level list", () => screens.levelList(game));
    if (await screens.solved(game, 0)) {
      throw new Error("level 1 is solved before it was played");
    }
    await shot(game, "level-list");
    figures.chainFrames = await playLevel(game, levels[0], 0);
    const writes = await game.slowStorage(0);
    const early = writes.filter((write) => write.framesDrawn === null || write.framesDrawn > 1);
    if (writes.length < 2 || early.length > 0) {
      throw new Error(`the game went on before its saves were kept: ${JSON.stringify(writes)}`);
    }

    // Hidden, the page draws nothing; shown again, the game goes on.
    await game.setHidden(true);
    const hiddenDraws = (await game.watched()).draws;
    await new Promise((resolve) => setTimeout(resolve, 500));
    const drawnHidden = (await game.watched()).draws - hiddenDraws;
    await game.setHidden(false);
    await game.waitFor("frames again after the page is shown", () => screens.winWindow(game));
    if (drawnHidden !== 0) {
      throw new Error(`the hidden page drew ${drawnHidden} times`);
    }

    await game.page.reload();
    await game.waitFor("the main menu after the reload", () => screens.mainMenu(game));
    await shot(game, "main-menu-reloaded");
    await game.click(320, 420);
    await game.waitFor("the pack list, without the tutorial question",
                       () => screens.packList(game));
    await shot(game, "pack-list-reloaded");

    // The browser's back gesture is the back key: back to the main menu, and in again.
    await game.page.goBack();
    await game.waitFor("the main menu after going back", () => screens.mainMenu(game));
    await game.click(320, 420);
    await game.waitFor("the pack list", () => screens.packList(game));
    await game.click(320, 261);
    await game.waitFor("level 1 solved in the level list", async () =>
      (await screens.levelList(game)) && screens.solved(game, 0));
    await shot(game, "level-1-solved");

    // The browser's storage refuses every write from now on: level 2 is won all the same.
    await game.run(() => {
      IDBObjectStore.prototype.put = () => {
        throw new DOMException("the disk is full", "QuotaExceededError");
      };
    });
    await playLevel(game, levels[1], 1);
    await game.page.reload();
    await game.waitFor("the main menu after the refused save", () => screens.mainMenu(game));
    await openFirstPack(game);
    await game.waitFor("level 1 still solved", () => screens.solved(game, 0));
    if (await screens.solved(game, 1)) {
      throw new Error("level 2 shows solved though its save was refused");
    }
    await shot(game, "level-2-not-kept");

    // Escape is the back key too.
    await game.page.keyboard.press("Escape");
    await game.waitFor("the pack list after Escape", () => screens.packList(game));

    // Turned to landscape, the portrait picture stays whole between black bars.
    await game.page.setViewport({ ...viewport, width: viewport.height, height: viewport.width });
    await game.waitFor("the pack list between bars", async () => {
      const canvas = await game.canvasSize();
      if (canvas.width <= canvas.height) {
        return false;
      }
      const bar = await game.readCanvas({ x: 0, y: 0, width: 20, height: canvas.height });
      const blackBar = bar.pixels.every((value, i) => i % 4 === 3 || value < 8);
      return blackBar && screens.packList(game);
    });
    await shot(game, "landscape");
    // Turned back, it fills the page's width again.
    await game.page.setViewport(viewport);
    await game.waitFor("the pack list across the page again", async () => {
      const canvas = await game.canvasSize();
      if (canvas.width >= canvas.height) {
        return false;
      }
      const edge = await game.readCanvas({ x: 0, y: 0, width: 20, height: canvas.height });
      const drawn = edge.pixels.some((value, i) => i % 4 !== 3 && value >= 8);
      return drawn && screens.packList(game);
    });

    if (game.problems.length > 0) {
      throw new Error(game.problems.join("\n"));
    }
  } catch (error) {
    const pages = await browser.pages();
    if (pages.length > 0) {
      await pages[pages.length - 1].screenshot({ path: path.join(options.shots, "failed.png") });
    }
    throw error;
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }

  const megabytes = (bytes) => (bytes / 1e6).toFixed(2);
  console.log(`page transfer size: ${megabytes(size.compressed)} MB gzipped ` +
              `(${megabytes(size.plain)} MB as files)`);
  console.log(`page load to the main menu: ${figures.loadSeconds.toFixed(2)} s`);
  const frames = figures.chainFrames;
  console.log(`frame time during level 1's chain: median ${frames.median.toFixed(2)} ms, ` +
              `p99 ${frames.p99.toFixed(2)} ms over ${frames.frames} frames`);
  console.log(`screenshots: ${options.shots}`);
  if (size.compressed > 15e6) {
    throw new Error(`the page sends ${megabytes(size.compressed)} MB, more than 15 MB`);
  }
}

main().catch((error) => {
  console.error(`browser test: ${error.message}`);
  process.exitCode = 1;
});
