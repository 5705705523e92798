// The whole drive on the map: the points of every recording of the drive, and a click near its line
// telling the program which point was chosen (over the "velidor" object of the page's web channel).
// The line comes thinned and in parts, each point with its index in the program's list; the page
// draws it (drive_draw, its own) once the last part is in.
var driveLine = { id: 0, points: [], indices: [], channel: null, maxPx: 20, incoming: null };

function drive_begin(id) {
  driveLine.incoming = { id: id, points: [], indices: [] };
}

function drive_add(id, part) {
  var line = driveLine.incoming;
  if (!line || line.id !== id) return;  // a part of a line given up for a newer one
  for (var i = 0; i < part.length; ++i) {
    line.points.push([part[i][0], part[i][1]]);
    line.indices.push(part[i][2]);
  }
}

// Part of each page's drive_delete: no line any more, and none coming.
function drive_forget() {
  driveLine.points = [];
  driveLine.indices = [];
  driveLine.incoming = null;
}

function drive_end(id) {
  var line = driveLine.incoming;
  if (!line || line.id !== id) return;
  driveLine.incoming = null;
  driveLine.id = id;
  driveLine.points = line.points;
  driveLine.indices = line.indices;
  drive_draw(line.points);
}

(function () {
  if (typeof QWebChannel === "undefined" || typeof qt === "undefined" || !qt.webChannelTransport) return;
  new QWebChannel(qt.webChannelTransport, function (channel) {
    driveLine.channel = channel.objects.velidor || null;
    if (!driveLine.channel) return;
    // Once the page's own load handler has made the map, the program sends the drive it holds.
    var ask = function () { setTimeout(function () { driveLine.channel.pageReady(); }, 0); };
    if (document.readyState === "complete") ask();
    else window.addEventListener("load", ask);
  });
})();

// The program's index of the point at the place nearest to the click at (x, y) when the line passes
// within maxPx of it; -1 otherwise. toPixel(i) gives drawn point i in the same pixel coordinates as x
// and y. Between two drawn points the program's points lie evenly by index, within a few metres.
function drive_nearest(toPixel, x, y, maxPx) {
  var n = driveLine.points.length, best = -1, bestDistance = maxPx * maxPx;
  var indices = driveLine.indices;
  var previous = n > 0 ? toPixel(0) : null;
  if (n === 1) {
    var dx = previous.x - x, dy = previous.y - y;
    return dx * dx + dy * dy <= bestDistance ? indices[0] : -1;
  }
  for (var i = 1; i < n; ++i) {
    var a = previous, b = toPixel(i);
    previous = b;
    var ex = b.x - a.x, ey = b.y - a.y, length = ex * ex + ey * ey;
    var t = length > 0 ? ((x - a.x) * ex + (y - a.y) * ey) / length : 0;
    t = Math.max(0, Math.min(1, t));
    var px = a.x + t * ex - x, py = a.y + t * ey - y, d = px * px + py * py;
    if (d <= bestDistance) {
      bestDistance = d;
      best = indices[i - 1] + Math.round(t * (indices[i] - indices[i - 1]));
    }
  }
  return best;
}

function drive_chosen(index) {
  if (index < 0 || !driveLine.channel) return;
  driveLine.channel.driveClicked(driveLine.id, index);
}
