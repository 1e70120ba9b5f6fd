#pragma once

#include "Engine/Render/Bitmap.h"

#include <memory>

struct th_dec_ctx;

namespace Engine
{

/// The pictures of an Ogg Theora file.
class TheoraDecoder
{
public:
    /// Null when the file holds no Theora pictures.
    static std::unique_ptr<TheoraDecoder> Open(std::string_view ogg);

    PixelSize Size() const { return {picture.width, picture.height}; }
    double Seconds() const { return static_cast<double>(frames.size()) / framesPerSecond; }
    /// The frame that shows at this time; the last one after the end.
    int FrameAt(double seconds) const;

    /// Decodes up to that frame, from the nearest key frame when it is behind or far ahead.
    /// A damaged frame leaves the picture as it was.
    const Bitmap& Decode(int frame);

private:
    using Packet = std::vector<unsigned char>;

    bool IsKeyFrame(int frame);
    void Convert();

    std::shared_ptr<th_dec_ctx> context;
    std::vector<Packet> frames;
    double framesPerSecond = 1;
    /// The visible part of the coded frame.
    PixelRect picture;
    int decoded = -1;
    Bitmap bitmap;
};

}
