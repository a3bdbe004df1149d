#pragma once
// Bar position grid BarX/BarY: section coordinates (cm) of the centre of bar
// (i, j), column i along the base from the left face, row j along the height
// from the top face, both 1-based up to 500. Storage grows to the largest
// counts drawn so far and keeps positions beyond the current counts, so the
// state stays small for the search, which copies it for every worker.
#include "model/Vocabulary.h"

#include <algorithm>
#include <vector>

class BarGrid {
  public:
    // Makes room for columns 1..nb and rows 1..nh, keeping what is there.
    void reserve(int nb, int nh) {
        nb = std::clamp(nb, 0, kMaxBarsPerFace);
        nh = std::clamp(nh, 0, kMaxBarsPerFace);
        if (nb <= cols_ && nh <= rows_) return;
        const int c = std::max(nb, cols_), r = std::max(nh, rows_);
        std::vector<double> x(static_cast<size_t>(c) * r), y(x.size());
        for (int j = 0; j < rows_; ++j)
            for (int i = 0; i < cols_; ++i) {
                x[static_cast<size_t>(j) * c + i] = x_[index(i + 1, j + 1)];
                y[static_cast<size_t>(j) * c + i] = y_[index(i + 1, j + 1)];
            }
        x_.swap(x);
        y_.swap(y);
        cols_ = c;
        rows_ = r;
    }
    double& X(int i, int j) { return x_[index(i, j)]; }
    double& Y(int i, int j) { return y_[index(i, j)]; }
    double X(int i, int j) const { return x_[index(i, j)]; }
    double Y(int i, int j) const { return y_[index(i, j)]; }
    int columns() const { return cols_; }
    int rows() const { return rows_; }

  private:
    size_t index(int i, int j) const { return static_cast<size_t>(j - 1) * cols_ + (i - 1); }
    std::vector<double> x_, y_;
    int cols_ = 0, rows_ = 0;
};
