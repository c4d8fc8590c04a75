#pragma once

// Units shared by the RTF reader and writer. RTF measures lengths in twips (1/1440 inch) and font sizes in
// half-points; QTextDocument measures lengths in pixels at 96 dpi (as its own ODF and HTML exchange does)
// and font sizes in points.
namespace rtf::detail {

constexpr double kTwipsPerPixel = 1440.0 / 96.0;
// Word's limits: lengths within 22 inches, font sizes up to 1638 points.
constexpr int kMaxTwips = 31680;
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 3276;
constexpr int kDefaultHalfPoints = 24;
// A \sl with \slmult1 counts in 240ths of single spacing.
constexpr double kSingleLineTwips = 240.0;

} // namespace rtf::detail

// Marks a small loop over every byte or character of a document that has no branch worth a fuzzer's attention:
// under the fuzzer's coverage instrumentation such loops took most of the time of a run and guided nothing.
// Kept out of line, since instrumentation is decided per function.
#if defined(__clang__)
#define QOR_RTF_HOT_LOOP __attribute__((no_sanitize("coverage"), noinline))
#else
#define QOR_RTF_HOT_LOOP
#endif
