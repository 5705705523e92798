// The whole drive on the map: the points of every recording of the drive, and a click near its line
// telling the program which point was chosen (over the "velidor" object of the page's web channel).
var driveLine = { id: 0, points: [], channel: null, maxPx: 20 };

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

// Index of the drive's point nearest to the click at (x, y) when the line passes within maxPx of it;
// -1 otherwise. toPixel(i) gives point i in the same pixel coordinates as x and y.
function drive_nearest(toPixel, x, y, maxPx) {
  var n = driveLine.points.length, best = -1, bestDistance = maxPx * maxPx;
  var previous = n > 0 ? toPixel(0) : null;
  if (n === 1) {
    var dx = previous.x - x, dy = previous.y - y;
    return dx * dx + dy * dy <= bestDistance ? 0 : -1;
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
      best = t < 0.5 ? i - 1 : i;
    }
  }
  return best;
}

function drive_chosen(index) {
  if (index < 0 || !driveLine.channel) return;
  driveLine.channel.driveClicked(driveLine.id, index);
}
