// Writes the third-party pictures that the project names, with the fonts and the licences, into the asset folder.
// Usage: node gather.mjs PROJECT_FOLDER ASSET_FOLDER
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const [project, output] = process.argv.slice(2);
const script = fileURLToPath(import.meta.url);
const packages = path.join(project, "node_modules");
const emojiPackage = path.join(packages, "@iconify-json/fluent-emoji-flat");
const read = (...parts) => fs.readFileSync(path.join(...parts), "utf8");

function* filesUnder(folder) {
    if (!fs.existsSync(folder)) return;
    for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
        const file = path.join(folder, entry.name);
        if (entry.isDirectory()) yield* filesUnder(file);
        else if (entry.isFile()) yield file;
    }
}

// Maps each picture to a file that names it. In code only string literals count.
function usedPictures() {
    const inCode = /(?<=")(emoji|flag)\/[\w-]+/g;
    const inData = /(?<![\w/-])(emoji|flag)\/[\w-]+/g;
    const used = new Map();
    for (const folder of ["src", "assets", "tools", "tests"]) {
        for (const file of filesUnder(path.join(project, folder))) {
            if (/\.(png|wav|mp3|db|md|svg)$/.test(file)) continue;
            const pattern = /\.(h|cpp|mjs)$/.test(file) ? inCode : inData;
            for (const [picture] of read(file).matchAll(pattern)) used.set(picture, file);
        }
    }
    return used;
}

// The game's rasteriser does not follow <use>, so each one is replaced by the shape that it refers to.
function withoutReferences(body) {
    return body.replace(/<use([^>]*?) href="#([^"]+)"([^>]*?)\/>/g, (_, before, id, after) => {
        const shape = body.match(new RegExp(`<\\w+[^>]* id="${id}"[^>]*/>`))[0];
        return `<g${before}${after}>${shape.replace(` id="${id}"`, "")}</g>`;
    });
}

let emojiSet;
function emoji(name) {
    emojiSet ??= JSON.parse(read(emojiPackage, "icons.json"));
    const alias = emojiSet.aliases[name];
    const icon = emojiSet.icons[alias?.parent ?? name];
    if (!icon?.body) return undefined;
    const { width = emojiSet.width, height = emojiSet.height } = icon;
    let body = withoutReferences(icon.body);
    if (alias?.hFlip) body = `<g transform="matrix(-1 0 0 1 ${width} 0)">${body}</g>`;
    const size = `width="${width}" height="${height}" viewBox="0 0 ${width} ${height}"`;
    return `<svg xmlns="http://www.w3.org/2000/svg" ${size}>${body}</svg>`;
}

// The rasteriser would paint a flag's round mask as a white disc; the game rounds flags itself.
function flag(code) {
    const file = path.join(packages, "circle-flags/flags", `${code}.svg`);
    return fs.existsSync(file) ? read(file).replace(/<mask.*?<\/mask>| mask="[^"]*"/g, "") : undefined;
}

function emojiLicence() {
    const { name, author } = JSON.parse(read(emojiPackage, "info.json"));
    return `${name}\n\nMIT License\n\nCopyright (c) ${author.name}.\n\n${read(path.dirname(script), "mit.txt")}`;
}

// Makes a file unless it is newer than this script and the pinned versions. Returns whether there is one.
const changed = Math.max(...[script, path.join(project, "package-lock.json")].map((file) => fs.statSync(file).mtimeMs));
function provide(name, make) {
    const file = path.join(output, name);
    if (fs.statSync(file, { throwIfNoEntry: false })?.mtimeMs > changed) return true;
    const content = make();
    if (content === undefined) return false;
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, content);
    return true;
}

if (!fs.existsSync(emojiPackage)) {
    console.error("error: the font and the pictures are not installed; run `npm ci` in the project's folder");
    process.exit(1);
}

for (const font of ["Vazirmatn-Medium.ttf", "Vazirmatn-Bold.ttf"]) {
    provide(`fonts/${font}`, () => fs.readFileSync(path.join(packages, "vazirmatn/fonts/ttf", font)));
}
provide("licences/vazirmatn.txt", () => read(packages, "vazirmatn/OFL.txt"));
provide("licences/circle-flags.txt", () => read(packages, "circle-flags/LICENSE.md"));
provide("licences/fluent-emoji-flat.txt", emojiLicence);

const families = { emoji, flag };
const used = usedPictures();
for (const [picture, file] of used) {
    const [family, name] = picture.split("/");
    if (provide(`${picture}.svg`, () => families[family](name))) continue;
    console.error(`${path.relative(project, file)}: error: there is no picture "${picture}"`);
    process.exitCode = 1;
}
for (const family of Object.keys(families)) {
    for (const file of filesUnder(path.join(output, family))) {
        if (!used.has(`${family}/${path.basename(file, ".svg")}`)) fs.rmSync(file);
    }
}
