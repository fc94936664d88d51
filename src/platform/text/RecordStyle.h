#pragma once

namespace text {

// Fixed columns, or the CSV variant: each padded field followed by ";".
enum class RecordStyle { Fixed, Csv };

} // namespace text
