// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// The segmentation module's entry point (see picture/refining.h): OpenCV's GrabCut on one
// surface against the rest. OpenCV because its GrabCut is the reference implementation of Rother,
// Kolmogorov and Blake's method (Gaussian mixtures of five components on each side, a graph cut
// by Boykov and Kolmogorov's max-flow), maintained and packaged by Debian, and its core and
// imgproc libraries bring nothing of a window with them; only this module links them, and only a
// refinement loads it, so neither a start nor the command line's other commands pay for them.

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdint>
#include <vector>

/*
 * GrabCut over width x height pixels of 0xAARRGGBB (stride pixels from one row to the next) and
 * their labels (0 background, 1 foreground, 2 probably background, 3 probably foreground,
 * width x height bytes, row after row), which come back as found. The color mixtures are first
 * learnt from the samples (count colors, each with its side: 1 foreground, 0 background) and
 * cut with as they are; each of the further rounds learns them again from the last cut and cuts.
 * Without samples, they are learnt from the labels. cancelled, when given, is asked before each
 * round. 0 when done, 1 when cancelled, 2 when OpenCV failed.
 */
extern "C" __attribute__((visibility("default"))) int tintara_grabCut(const std::uint32_t *argb,
    int width, int height, int stride, std::uint8_t *labels, const std::uint32_t *samples,
    const std::uint8_t *sides, int count, int iterations, int (*cancelled)(void *), void *context)
{
    const auto bgr = [](std::uint32_t pixel) {
        return cv::Vec3b(std::uint8_t(pixel), std::uint8_t(pixel >> 8), std::uint8_t(pixel >> 16));
    };
    try {
        // The k-means that first splits the colors draws from the thread's random numbers: the
        // same draws on every thread, so that the window's worker and the command line find the
        // same surfaces.
        cv::theRNG() = cv::RNG(0x7417a7a);
        cv::Mat image(height, width, CV_8UC3);
        for (int y = 0; y < height; ++y) {
            const std::uint32_t *in = argb + std::ptrdiff_t(y) * stride;
            auto *out = image.ptr<cv::Vec3b>(y);
            for (int x = 0; x < width; ++x)
                out[x] = bgr(in[x]);
        }
        cv::Mat mask(height, width, CV_8UC1, labels);
        cv::Mat background;
        cv::Mat foreground;
        int round = 0;
        if (samples && count > 0) {
            // The samples in a row of their own: the mixtures need their colors, not their places.
            cv::Mat sampleImage(1, count, CV_8UC3);
            cv::Mat sampleMask(1, count, CV_8UC1);
            for (int i = 0; i < count; ++i) {
                sampleImage.at<cv::Vec3b>(0, i) = bgr(samples[i]);
                sampleMask.at<std::uint8_t>(0, i) = sides[i] == 1 ? cv::GC_FGD : cv::GC_BGD;
            }
            cv::grabCut(sampleImage, sampleMask, cv::Rect(), background, foreground, 0,
                cv::GC_INIT_WITH_MASK);
            if (cancelled && cancelled(context))
                return 1;
            cv::grabCut(
                image, mask, cv::Rect(), background, foreground, 1, cv::GC_EVAL_FREEZE_MODEL);
            ++round;
        } else {
            cv::grabCut(image, mask, cv::Rect(), background, foreground, 0, cv::GC_INIT_WITH_MASK);
        }
        for (; round < iterations; ++round) {
            if (cancelled && cancelled(context))
                return 1;
            cv::grabCut(image, mask, cv::Rect(), background, foreground, 1, cv::GC_EVAL);
        }
        return 0;
    } catch (const cv::Exception &) {
        return 2;
    }
}
