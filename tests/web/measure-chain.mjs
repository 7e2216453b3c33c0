// Measures the page's frame times on the puzzle screen's heaviest chain: the last level of the
// last pack, played with its recorded touches as a player who reached it would. The player's
// save (every pack before finished, every level before solved, the last one skipped so that
// the lists show it) is written into the page's folder before the game reads it.
//   node measure-chain.mjs --page DIR --chromium PATH --tools QUILLORA_TOOLS
//                          --pack LAST_PACK --key QUILLORA_CIPHER_KEY [--scale N] [--shots DIR]
// Prints the median and the 99th percentile of the frames from the last touch to the win.

import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {
  commandLine, GamePage, launchBrowser, medianAndP99, recordedLevel, servePage,
} from "./page.mjs";

const options = commandLine("measure-chain", ["page", "chromium", "tools", "pack", "key"], {
  scale: "2",
  shots: path.join(os.tmpdir(), "quillora-chain-shots"),
});

const packs = 16;
const levelsPerPack = 100;

// The save file's enciphering: bytes as little-endian words, the length appended, XXTEA over
// them with the first four words of the key.
function encipher(bytes, keyText) {
  const length = bytes.length;
  const words = new Uint32Array(Math.ceil(length / 4) + 1);
  for (let i = 0; i < length; ++i) {
    words[i >> 2] |= bytes[i] << (8 * (i & 3));
  }
  words[words.length - 1] = length;
  const keyBytes = Buffer.concat([Buffer.from(keyText, "latin1"), Buffer.alloc(17)]);
  const key = [0, 1, 2, 3].map((i) => keyBytes.readUInt32LE(4 * i));
  const n = words.length;
  let rounds = 6 + Math.floor(52 / n);
  let sum = 0;
  let z = words[n - 1];
  do {
    sum = (sum + 0x9e3779b9) >>> 0;
    const e = (sum >>> 2) & 3;
    for (let p = 0; p < n; ++p) {
      const y = words[(p + 1) % n];
      const mx = ((((z >>> 5) ^ (y << 2)) + ((y >>> 3) ^ (z << 4))) ^
                  ((sum ^ y) + (key[(p & 3) ^ e] ^ z))) >>> 0;
      z = words[p] = (words[p] + mx) >>> 0;
    }
  } while (--rounds);
  return Buffer.from(words.buffer);
}

// A save of version 4: every pack open, every level solved but the last one, which is skipped.
function reachedLastLevel(keyText) {
  const parts = [];
  const int = (value) => {
    const word = Buffer.alloc(4);
    word.writeInt32LE(value);
    parts.push(word);
  };
  const bytes = (...values) => parts.push(Buffer.from(values));
  int(0); // battles finished
  int(0); // battles won
  int(100); // ZORBs
  int(0); // level attempts: too few for banners, which would move the board
  int(0); // level attempts won
  int(packs);
  for (let pack = 0; pack < packs; ++pack) {
    bytes(1);
    int(levelsPerPack);
    for (let level = 0; level < levelsPerPack; ++level) {
      const last = pack === packs - 1 && level === levelsPerPack - 1;
      int(last ? 2 : 0); // rank
      int(last ? 0 : 1); // attempts
      int(0); // power-ups
      bytes(last ? 0 : 1, last ? 1 : 0, last ? 0 : 1, 0);
    }
  }
  int(4);
  for (let seat = 0; seat < 4; ++seat) {
    int(-1); // out of every table: each seat keeps its own defaults
    int(-1);
    int(-1);
    int(-1);
  }
  bytes(1, 1, 0, 0, 0); // both tutorials done, not rated, not shared, no ads
  int(11);
  bytes(0, ...Array(10).fill(1));
  int(14);
  bytes(1, 1, ...Array(12).fill(0));
  int(10);
  bytes(1, 1, 1, ...Array(7).fill(0));
  bytes(1, 1); // sound on, battle mode open
  const block = encipher(Buffer.concat(parts), keyText);
  const header = Buffer.alloc(5);
  header.writeUInt8(4, 0);
  header.writeUInt32LE(block.length, 1);
  return Buffer.concat([header, block]);
}

const white = (r, g, b) => r > 200 && g > 200 && b > 200;
const green = (r, g, b) => g > 120 && g > r + 40 && g > b + 20;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function main() {
  fs.mkdirSync(options.shots, { recursive: true });
  const level = recordedLevel(options.tools, `${options.pack}:${levelsPerPack - 1}`);
  const { server, url } = await servePage(path.resolve(options.page));
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "quillora-chain-"));
  const browser = await launchBrowser(options.chromium, profile);
  const viewport = { width: 360, height: 740, deviceScaleFactor: Number(options.scale),
                     isMobile: true, hasTouch: true };
  try {
    const game = await GamePage.open(browser, viewport);
    game.rememberPicture();
    const mainMenu = async () => (await game.shareOf(130, 400, 140, 40, white)) > 0.08;
    await game.page.goto(url);
    await game.waitFor("the main menu", mainMenu);
    const save = [...reachedLastLevel(options.key)];
    await game.run((save) => new Promise((resolve, reject) => {
      const folder = "/libsdl/Marrowbay/Quillora/";
      FS.writeFile(folder + "quillora.cfg", new Uint8Array(save));
      FS.syncfs(false, (error) => (error ? reject(error) : resolve()));
    }), save);
    await game.page.reload();
    await game.waitFor("the main menu", mainMenu);

    // The lists scroll to what the player plays next: the last pack, then its skipped level,
    // both at the lists' bottom.
    const bottom = game.designHeight;
    await game.click(320, 420);
    await sleep(2500);
    await game.page.screenshot({ path: path.join(options.shots, "pack-list.png") });
    await game.click(320, bottom - 50);
    await sleep(2500);
    await game.page.screenshot({ path: path.join(options.shots, "level-list.png") });
    await game.click(320, bottom - 36);
    const firstCell = game.cellPoint(level, level.touches[0]);
    await game.waitFor("the board", async () =>
      (await game.shareOf(firstCell[0] - 10, firstCell[1] - 10, 20, 20, white)) > 0.1);
    await game.page.screenshot({ path: path.join(options.shots, "board.png") });
    const last = level.touches.length - 1;
    for (const [touch, cell] of level.touches.entries()) {
      if (touch === last) {
        await game.measureFrames(true);
      }
      await game.click(...game.cellPoint(level, cell));
      if (touch < last) {
        await sleep(5000);
      }
    }
    await game.waitFor("the win window", async () =>
      (await game.shareOf(480, game.designHeight / 2 + 145, 40, 40, green)) > 0.2, 60);
    const frames = medianAndP99(await game.measureFrames(false));
    await game.page.screenshot({ path: path.join(options.shots, "win-window.png") });
    console.log(`frame time on the last level's chain at ${viewport.width * viewport.deviceScaleFactor}` +
                ` × ${viewport.height * viewport.deviceScaleFactor} pixels: median ` +
                `${frames.median.toFixed(2)} ms, p99 ${frames.p99.toFixed(2)} ms over ` +
                `${frames.frames} frames`);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(`measure-chain: ${error.message} (pictures in ${options.shots})`);
  process.exitCode = 1;
});
