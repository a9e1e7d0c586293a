// Shared by the map generators: the canvas projection, ring simplification and
// the compact path text the templates use.
'use strict';

const WIDTH = 2404;
const HEIGHT = 1207;
const X0 = 1139;
const KX = 6.614;
const Y0 = 604;
const KY = 6.75;
// Qt's SVG parser cuts a path's data after this many numbers.
const MAX_PATH_NUMBERS = 65536;

function project(lon, lat) {
  return [X0 + KX * lon, Y0 - KY * lat];
}

// Keeps longitudes continuous along a ring or line, so a shape that crosses
// the antimeridian does not jump across the whole map.
function unwrap(coords) {
  const out = [];
  let shift = 0;
  let prev = null;
  for (const [lon, lat] of coords) {
    if (prev !== null) {
      const d = lon + shift - prev;
      if (d > 180) shift -= 360;
      else if (d < -180) shift += 360;
    }
    const l = lon + shift;
    out.push([l, lat]);
    prev = l;
  }
  return out;
}

// Copies of a shape (in degrees) at the offsets at which it is visible on the
// canvas, which shows longitudes from about -172.2 to 191.3.
function visibleOffsets(coords) {
  let min = Infinity;
  let max = -Infinity;
  for (const [lon] of coords) {
    min = Math.min(min, lon);
    max = Math.max(max, lon);
  }
  const west = (0 - X0) / KX;
  const east = (WIDTH - X0) / KX;
  const offsets = [];
  for (const off of [-360, 0, 360]) {
    if (max + off >= west && min + off <= east) offsets.push(off);
  }
  return offsets;
}

function perpendicularDistance(p, a, b) {
  const dx = b[0] - a[0];
  const dy = b[1] - a[1];
  const len2 = dx * dx + dy * dy;
  if (len2 === 0) return Math.hypot(p[0] - a[0], p[1] - a[1]);
  const t = ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / len2;
  const cx = a[0] + t * dx;
  const cy = a[1] + t * dy;
  return Math.hypot(p[0] - cx, p[1] - cy);
}

// Douglas-Peucker, iterative (rings have tens of thousands of points).
function simplify(points, tolerance) {
  if (points.length <= 2) return points.slice();
  const keep = new Uint8Array(points.length);
  keep[0] = 1;
  keep[points.length - 1] = 1;
  const stack = [[0, points.length - 1]];
  while (stack.length) {
    const [first, last] = stack.pop();
    let maxDist = 0;
    let index = -1;
    for (let i = first + 1; i < last; ++i) {
      const d = perpendicularDistance(points[i], points[first], points[last]);
      if (d > maxDist) {
        maxDist = d;
        index = i;
      }
    }
    if (index >= 0 && maxDist > tolerance) {
      keep[index] = 1;
      stack.push([first, index], [index, last]);
    }
  }
  return points.filter((_, i) => keep[i]);
}

function num(v) {
  const s = (Math.round(v * 10) / 10).toFixed(1);
  return s.endsWith('.0') ? s.slice(0, -2) : s;
}

// "Mx yx y...Z" with implicit line-tos; consecutive equal points are dropped.
function pathData(rings, closed) {
  const parts = [];
  let numbers = 0;
  for (const ring of rings) {
    const pts = [];
    let last = null;
    for (const [x, y] of ring) {
      const t = num(x) + ' ' + num(y);
      if (t !== last) pts.push(t);
      last = t;
    }
    if (closed && pts.length > 1 && pts[0] === pts[pts.length - 1]) pts.pop();
    if (pts.length < (closed ? 3 : 2)) continue;
    numbers += pts.length * 2;
    parts.push('M' + pts.join(' ') + (closed ? 'Z' : ''));
  }
  return { d: parts.join(''), numbers };
}

function checkNumbers(what, numbers) {
  if (numbers > MAX_PATH_NUMBERS) {
    throw new Error(`${what}: ${numbers} numbers in one path, more than ${MAX_PATH_NUMBERS}`);
  }
}

function svgHead() {
  return '<?xml version="1.0" encoding="UTF-8"?>\n'
      + `<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="${WIDTH}px" height="${HEIGHT}px">\n`;
}

module.exports = {
  WIDTH, HEIGHT, X0, KX, Y0, KY, MAX_PATH_NUMBERS,
  project, unwrap, visibleOffsets, simplify, num, pathData, checkNumbers, svgHead,
};
