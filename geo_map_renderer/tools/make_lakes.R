#!/usr/bin/env Rscript
# Writes ../resources/lakes.svg: the Natural Earth 1:50m lakes of the R package
# "maps" (Debian r-cran-maps), projected onto the 2404 x 1207 map canvas.
# Islands inside lakes are rings of their own, hence fill-rule="evenodd".
# Run with `Rscript make_lakes.R` in this folder; the output is committed.

m <- maps::map("lakes", fill = TRUE, plot = FALSE)
x <- 1139 + 6.614 * m$x
y <- 604 - 6.75 * m$y

fmt <- function(v) {
  s <- sprintf("%.1f", round(v, 1))
  sub("\\.0$", "", s)
}

breaks <- c(0, which(is.na(x)), length(x) + 1)
rings <- character(0)
numbers <- 0
for (i in seq_len(length(breaks) - 1)) {
  idx <- (breaks[i] + 1):(breaks[i + 1] - 1)
  if (length(idx) < 3) next
  pts <- paste(fmt(x[idx]), fmt(y[idx]))
  pts <- pts[c(TRUE, pts[-1] != pts[-length(pts)])]
  if (length(pts) < 3) next
  numbers <- numbers + 2 * length(pts)
  rings <- c(rings, paste0("M", paste(pts, collapse = " "), "Z"))
}
if (numbers > 65536) stop(sprintf("Lakes: %d numbers in one path", numbers))
cat(sprintf("Lakes: %d rings, %d numbers\n", length(rings), numbers))

out <- file.path(dirname(sub("--file=", "", grep("--file=", commandArgs(FALSE), value = TRUE))), "..", "resources", "lakes.svg")
writeLines(c(
  '<?xml version="1.0" encoding="UTF-8"?>',
  '<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="2404px" height="1207px">',
  paste0('<path id="Lakes" fill="#000000" fill-rule="evenodd" stroke="none" d="', paste(rings, collapse = ""), '"/>'),
  '</svg>'), out)
