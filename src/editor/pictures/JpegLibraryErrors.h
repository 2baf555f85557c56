#pragma once

// The error handling JpegRowDecoder and JpegRowEncoder give libjpeg: an error jumps back to the
// call that made it (each call into libjpeg sets the jump point first), and a warning does too
// where warnings stop the work (a warning while decoding means damaged or missing data).
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace bq {

struct JpegLibraryErrors {
    jpeg_error_mgr manager{};
    void (*printMessage)(j_common_ptr, int) = nullptr;
    bool warningsStop = false;
    std::jmp_buf jump{};

    // Attaches the handling to `info`; call before jpeg_create_compress/decompress.
    jpeg_error_mgr* attach(bool stopOnWarnings)
    {
        jpeg_std_error(&manager);
        printMessage = manager.emit_message;
        warningsStop = stopOnWarnings;
        manager.error_exit = [](j_common_ptr info) { std::longjmp(of(info).jump, 1); };
        manager.emit_message = [](j_common_ptr info, int level) {
            JpegLibraryErrors& errors = of(info);
            errors.printMessage(info, level);
            if (level < 0 && errors.warningsStop)
                std::longjmp(errors.jump, 1);
        };
        return &manager;
    }

    static JpegLibraryErrors& of(j_common_ptr info) { return *reinterpret_cast<JpegLibraryErrors*>(info->err); }
};

} // namespace bq
