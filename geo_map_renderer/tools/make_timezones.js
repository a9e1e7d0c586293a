#!/usr/bin/env node
// Writes ../resources/timezones.svg: the map's time-zone shapes, traced from a
// raster of IANA zone look-ups (geo-tz, timezone-boundary-builder data) over
// the map canvas. Each zone goes under the id of its standard offset: the 24
// hourly zones in three alternating groups and eleven special zones.
// Run with `npm ci && node make_timezones.js` in this folder; the output is committed.
'use strict';

const fs = require('fs');
const path = require('path');
const { find } = require('geo-tz');
const { contours } = require('d3-contour');
const c = require('./svgcommon');

const OUT = path.join(__dirname, '..', 'resources', 'timezones.svg');
const STEP = 2; // canvas pixels per sample
const TOLERANCE_PX = 0.8;

const GROUPS = [
  ['timeZoneGroup1', ['Min11', 'Min8', 'Min5', 'Min2', 'Plus1', 'Plus4', 'Plus7', 'Plus10']],
  ['timeZoneGroup2', ['Min10', 'Min7', 'Min4', 'Min1', 'Plus2', 'Plus5', 'Plus8', 'Plus11']],
  ['timeZoneGroup3', ['Min9', 'Min6', 'Min3', 'Grinvich', 'Plus3', 'Plus6', 'Plus9', 'Plus12']],
];
const SPECIAL = ['FrenchPolynesia', 'Venezuela', 'NewFoundLand', 'Danmarkshavn', 'AndamanIslands',
  'Burma', 'Nepal', 'India', 'Afganistan', 'Iran', 'Australia'];

function hourlyId(h) {
  if (h === 0) return 'GrinvichTimeZone';
  return (h < 0 ? 'Min' : 'Plus') + Math.abs(h) + 'TimeZone';
}

// Offsets east of +12 and west of -11 show the clock time of an hourly zone
// one day apart.
function foldHour(h) {
  if (h > 12) return h - 24;
  if (h < -11) return h + 24;
  return h;
}

const offsetCache = new Map();

function offsetMinutes(tz, date) {
  const name = new Intl.DateTimeFormat('en-US', { timeZone: tz, timeZoneName: 'longOffset' })
      .formatToParts(date).find((p) => p.type === 'timeZoneName').value;
  const m = /GMT(?:([+-])(\d\d):(\d\d))?/.exec(name);
  if (!m || !m[1]) return 0;
  return (m[1] === '-' ? -1 : 1) * (Number(m[2]) * 60 + Number(m[3]));
}

// The standard (winter) offset in hours: the lesser of January and July.
function standardOffset(tz) {
  if (!offsetCache.has(tz)) {
    const jan = offsetMinutes(tz, new Date(Date.UTC(2024, 0, 15)));
    const jul = offsetMinutes(tz, new Date(Date.UTC(2024, 6, 15)));
    offsetCache.set(tz, Math.min(jan, jul) / 60);
  }
  return offsetCache.get(tz);
}

function zoneId(lon, lat) {
  if (lat < -60) return hourlyId(foldHour(Math.round(lon / 15)));
  const tzs = find(lat, lon);
  if (!tzs.length) return hourlyId(foldHour(Math.round(lon / 15)));
  const tz = tzs[0];
  if (tz === 'America/Danmarkshavn') return 'DanmarkshavnTimeZone';
  const h = standardOffset(tz);
  switch (h) {
    case -9.5: return 'FrenchPolynesiaTimeZone';
    case -3.5: return 'NewFoundLandTimeZone';
    case 3.5: return 'IranTimeZone';
    case 4.5: return 'AfganistanTimeZone';
    case 5.75: return 'NepalTimeZone';
    case 6.5: return 'BurmaTimeZone';
    case 9.5:
    case 10.5: return 'AustraliaTimeZone';
    case 5.5: return lon >= 91 && lon <= 95 ? 'AndamanIslandsTimeZone' : 'IndiaTimeZone';
    default: return hourlyId(foldHour(Math.floor(h)));
  }
}

const cols = Math.ceil(c.WIDTH / STEP);
const rows = Math.ceil(c.HEIGHT / STEP);
const grid = new Array(cols * rows);
const started = Date.now();
for (let j = 0; j < rows; ++j) {
  const lat = Math.max(-89.9, Math.min(89.9, (c.Y0 - (j * STEP + STEP / 2)) / c.KY));
  for (let i = 0; i < cols; ++i) {
    let lon = ((i * STEP + STEP / 2) - c.X0) / c.KX;
    if (lon > 180) lon -= 360;
    grid[j * cols + i] = zoneId(lon, lat);
  }
}
console.log(`${cols * rows} look-ups in ${((Date.now() - started) / 1000).toFixed(1)} s`);

const tracer = contours().size([cols, rows]).thresholds([0.5]);
const mask = new Float64Array(cols * rows);

function shapeOf(id) {
  for (let k = 0; k < grid.length; ++k) mask[k] = grid[k] === id ? 1 : 0;
  const [multi] = tracer(mask);
  const rings = [];
  for (const polygon of multi.coordinates) {
    for (const ring of polygon) {
      rings.push(c.simplify(ring.map(([x, y]) => [x * STEP, y * STEP]), TOLERANCE_PX));
    }
  }
  const d = c.pathData(rings, true);
  c.checkNumbers(id, d.numbers);
  return d;
}

const lines = [];
for (const [group, names] of GROUPS) {
  lines.push(`<g id="${group}" fill="#000000" stroke="none">`);
  for (const name of names) {
    const d = shapeOf(name + 'TimeZone');
    lines.push(`<path id="${name}TimeZone" fill-rule="evenodd" d="${d.d}"/>`);
  }
  lines.push('</g>');
}
lines.push('<g id="timeZoneGroup4" stroke="none">');
for (const name of SPECIAL) {
  const d = shapeOf(name + 'TimeZone');
  if (!d.d) console.log(`${name}TimeZone: empty`);
  lines.push(`<path id="${name}TimeZone" fill="#000000" fill-rule="evenodd" d="${d.d}"/>`);
}
lines.push('</g>');

const text = c.svgHead()
    + '<!-- Time-zone boundaries: (c) OpenStreetMap contributors, timezone-boundary-builder, ODbL -->\n'
    + lines.join('\n') + '\n</svg>\n';
fs.writeFileSync(OUT, text);
console.log(`timezones.svg: ${text.length} bytes`);
