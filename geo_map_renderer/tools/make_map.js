#!/usr/bin/env node
// Writes the world-map templates of the background renderer into ../resources:
// land.svg and countries.svg from Natural Earth 1:50m (world-atlas), and the
// drawn templates ocean.svg, grid.svg, clocks.svg, shadow.svg and wrapper.svg.
// Run with `npm ci && node make_map.js` in this folder; the outputs are committed.
'use strict';

const fs = require('fs');
const path = require('path');
const topojson = require('topojson-client');
const c = require('./svgcommon');

const OUT = path.join(__dirname, '..', 'resources');
const TOLERANCE_PX = 0.3;
const ANTARCTICA_ID = '010';

const world = JSON.parse(fs.readFileSync(require.resolve('world-atlas/countries-50m.json'), 'utf8'));

function projectRing(ring, offset) {
  return ring.map(([lon, lat]) => c.project(lon + offset, lat));
}

// Every visible copy of every ring, projected and simplified.
function projectedRings(rings, { unwrapRings }) {
  const out = [];
  for (const raw of rings) {
    const ring = unwrapRings ? c.unwrap(raw) : raw;
    for (const off of c.visibleOffsets(ring)) {
      out.push(c.simplify(projectRing(ring, off), TOLERANCE_PX));
    }
  }
  return out;
}

function polygonRings(geometry) {
  if (geometry.type === 'Polygon') return geometry.coordinates;
  if (geometry.type === 'MultiPolygon') return geometry.coordinates.flat();
  throw new Error('Unexpected geometry ' + geometry.type);
}

function writeFile(name, text) {
  fs.writeFileSync(path.join(OUT, name), text);
  console.log(`${name}: ${text.length} bytes`);
}

function makeLand() {
  const countries = world.objects.countries.geometries;
  const land = topojson.merge(world, countries.filter((g) => g.id !== ANTARCTICA_ID));
  const antarctica = topojson.merge(world, countries.filter((g) => g.id === ANTARCTICA_ID));
  const landPath = c.pathData(projectedRings(polygonRings(land), { unwrapRings: true }), true);
  // Antarctica is cut at the antimeridian down to the pole: its ring spans the
  // whole circle already and must not be unwrapped.
  const antarcticaPath = c.pathData(projectedRings(polygonRings(antarctica), { unwrapRings: false }), true);
  c.checkNumbers('Land', landPath.numbers);
  c.checkNumbers('Antarctica', antarcticaPath.numbers);
  console.log(`Land: ${landPath.numbers} numbers; Antarctica: ${antarcticaPath.numbers}`);
  writeFile('land.svg', c.svgHead()
      + `<path id="Land" fill="#000000" stroke="none" d="${landPath.d}"/>\n`
      + `<path id="Antarctica" fill="#000000" stroke="none" d="${antarcticaPath.d}"/>\n`
      + '</svg>\n');
}

function makeCountries() {
  const mesh = topojson.mesh(world, world.objects.countries, (a, b) => a !== b);
  const lines = [];
  for (const line of mesh.coordinates) {
    const unwrapped = c.unwrap(line);
    for (const off of c.visibleOffsets(unwrapped)) {
      const d = c.pathData([c.simplify(projectRing(unwrapped, off), TOLERANCE_PX)], false);
      if (d.d) {
        c.checkNumbers('border line', d.numbers);
        lines.push(`<path d="${d.d}"/>`);
      }
    }
  }
  console.log(`Countries: ${lines.length} border lines`);
  writeFile('countries.svg', c.svgHead()
      + '<g id="Countries" fill="none" stroke="#000000" stroke-width="0.5px">\n'
      + lines.join('\n') + '\n</g>\n</svg>\n');
}

function makeOcean() {
  writeFile('ocean.svg', c.svgHead()
      + '<defs>\n'
      + '<linearGradient id="ocean-gradient" x1="0" x2="0" y1="0" y2="100%">\n'
      + '<stop offset="0%" stop-color="#000000"/>\n'
      + '<stop offset="100%" stop-color="#ffffff"/>\n'
      + '</linearGradient>\n'
      + '</defs>\n'
      + `<rect x="0" y="0" width="${c.WIDTH}" height="${c.HEIGHT}" fill="url(#ocean-gradient)"/>\n`
      + '</svg>\n');
}

function fmt(v) {
  return String(Math.round(v * 1000) / 1000);
}

function makeGrid() {
  const meridians = [];
  const labels = [];
  const longitudes = ['150°', '120°', '90°', '60°', '30°', '0°', '30°', '60°', '90°', '120°', '150°', '180°'];
  for (let k = 0; k < 12; ++k) {
    const x = 145.0 + 198.7 * k;
    meridians.push(`<line x1="${fmt(x)}" y1="0" x2="${fmt(x)}" y2="${c.HEIGHT}"/>`);
    labels.push(`<text x="${fmt(x + 3)}" y="20">${longitudes[k]}</text>`);
  }
  const latitudes = ['60°', '30°', '0°', '30°', '60°'];
  for (let k = 0; k < 5; ++k) {
    const y = 200 + 202 * k;
    meridians.push(`<line x1="0" y1="${y}" x2="${c.WIDTH}" y2="${y}"/>`);
    labels.push(`<text x="5" y="${y + 18}">${latitudes[k]}</text>`);
  }
  writeFile('grid.svg', c.svgHead()
      + '<g id="grid" stroke="black">\n' + meridians.join('\n') + '\n</g>\n'
      + '<g id="numbers" fill="black" font-family="Verdana" font-size="18px">\n' + labels.join('\n') + '\n</g>\n'
      + '</svg>\n');
}

function utcId(offset) {
  return 'UTC' + (offset < 0 ? '-' : '+') + Math.abs(offset);
}

function makeClocks() {
  const cells = [];
  for (let k = 0; k <= 12; ++k) {
    cells.push(`<rect x="${fmt(198.4 * k)}" y="1170" width="98" height="32"/>`);
  }
  const first = [];
  const second = [];
  for (let k = 0; k < 12; ++k) {
    first.push(`<text id="${utcId(-11 + 2 * k)}" x="${fmt(3 + 198.7 * k)}" y="1197">00.00</text>`);
    second.push(`<text id="${utcId(-10 + 2 * k)}" x="${fmt(102.35 + 198.7 * k)}" y="1197">00.00</text>`);
  }
  writeFile('clocks.svg', c.svgHead()
      + '<rect id="clocksBar" x="0" y="1165" width="2404" height="42" fill="#000000"/>\n'
      + '<g id="clocksOddCells" fill="#000000">\n' + cells.join('\n') + '\n</g>\n'
      + '<g id="clocksNumbers" fill="#000000" font-family="Verdana" font-size="30px">\n'
      + '<g id="clocksNumbers1">\n' + first.join('\n') + '\n</g>\n'
      + '<g id="clocksNumbers2">\n' + second.join('\n') + '\n</g>\n'
      + '</g>\n</svg>\n');
}

function makeShadow() {
  writeFile('shadow.svg', c.svgHead()
      + '<polygon id="shadow" fill="#000000" stroke="none" stroke-linejoin="round" points=""/>\n'
      + '</svg>\n');
}

function makeWrapper() {
  writeFile('wrapper.svg', c.svgHead() + '</svg>\n');
}

fs.mkdirSync(OUT, { recursive: true });
makeLand();
makeCountries();
makeOcean();
makeGrid();
makeClocks();
makeShadow();
makeWrapper();
