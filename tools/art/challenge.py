"""The race-day dressing of the bin challenge."""

from svg import INK, WHITE, flat, rect, save, tag, write


def checkers():
    side, columns = 20, 60
    squares = (rect(column * side, column % 2 * side, side, side, INK) for column in range(columns))
    save("challenge/challenge_checkers", columns * side, 2 * side,
         flat(rect(0, 0, columns * side, 2 * side, WHITE), *squares))


def vignette():
    """White at the edges and clear in the middle, to be tinted."""
    stops = (tag("stop", offset=offset, stop_color=WHITE, stop_opacity=opacity)
             for offset, opacity in ((.5, 0), (.75, .35), (1, 1)))
    fade = tag("radialGradient", "".join(stops), id="fade", r=.72)
    write("challenge/challenge_vignette.svg",
          tag("svg", tag("defs", fade) + rect(0, 0, 90, 160, "url(#fade)"),
              xmlns="http://www.w3.org/2000/svg", viewBox="0 0 90 160"))


def generate():
    checkers()
    vignette()
