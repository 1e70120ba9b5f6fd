/*
 * Turns an Ogg file in memory into RGB pictures on demand. `Open` splits the stream into packets,
 * gives the three headers to libtheora and keeps the rest, so a frame number is an index into
 * `frames`. `Decode` feeds those packets in order, because frames other than key frames build on
 * earlier ones, and `Convert` then writes the visible part into one reused bitmap. `decoded` names
 * the frame that the context and the bitmap hold.
 */
#include "Engine/Video/TheoraDecoder.h"

#include "Engine/Core/Callback.h"

#include <theora/theoradec.h>

#include <algorithm>

namespace Engine
{
namespace
{

constexpr int HeaderCount = 3;

// The packet points into `bytes` without copying, so the vector must outlive it. The fields not
// named here are zero.
ogg_packet View(std::vector<unsigned char>& bytes)
{
    return {.packet = bytes.data(), .bytes = static_cast<long>(bytes.size())};
}

// A stream's first page carries the flag, and a Theora identification header begins with byte 0x80
// and "theora".
bool StartsTheora(const ogg_page& page)
{
    const std::string_view body(reinterpret_cast<const char*>(page.body), page.body_len);
    return ogg_page_bos(&page) && body.starts_with("\x80theora");
}

/// The packets of the file's first Theora stream.
std::vector<std::vector<unsigned char>> ReadPackets(std::string_view file)
{
    constexpr std::size_t Chunk = 1 << 16;
    ogg_sync_state sync{};
    ogg_stream_state stream{};
    // Both states start zeroed, so clearing them is valid even when no Theora stream was found.
    const ScopeExit release([&] {
        ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    });

    std::vector<std::vector<unsigned char>> packets;
    bool found = false;
    for (std::size_t at = 0; at < file.size(); at += Chunk)
    {
        // `copy` returns what was left to copy: 150000 bytes go in as 65536, 65536 and 18928. A
        // page cut by a chunk's end waits in `sync` for the next one.
        ogg_sync_wrote(&sync, static_cast<long>(file.copy(ogg_sync_buffer(&sync, Chunk), Chunk, at)));
        ogg_page page;
        while (const int paged = ogg_sync_pageout(&sync, &page))
        {
            if (paged > 0 && !found && StartsTheora(page))
                found = ogg_stream_init(&stream, ogg_page_serialno(&page)) == 0;
            // Pages of the other streams are refused here.
            if (paged < 0 || !found || ogg_stream_pagein(&stream, &page) != 0)
                continue;
            // libogg reuses its buffers, so each packet's bytes are copied out. A negative result
            // marks a gap, and the loop goes on to the packet after it.
            ogg_packet packet;
            while (const int result = ogg_stream_packetout(&stream, &packet))
                if (result > 0)
                    packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
    }
    return packets;
}

// Drops the 8 fraction bits, then clamps, since strong colours leave the range: luma 235 with red
// 127 gives 117333, which shifts to 458 and becomes 255.
std::uint8_t Channel(int scaled)
{
    return static_cast<std::uint8_t>(std::clamp(scaled >> 8, 0, 255));
}

}

std::unique_ptr<TheoraDecoder> TheoraDecoder::Open(std::string_view ogg)
{
    auto packets = ReadPackets(ogg);
    // At least one packet must follow the headers. `FrameAt` relies on this when it subtracts one
    // from the count.
    if (packets.size() <= HeaderCount)
        return nullptr;

    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_info_init(&info);
    th_comment_init(&comment);
    const ScopeExit release([&] {
        th_setup_free(setup);
        th_comment_clear(&comment);
    });
    for (int i = 0; i < HeaderCount; ++i)
    {
        ogg_packet header = View(packets[i]);
        // libtheora accepts the first header only with this flag, which `View` leaves at zero.
        header.b_o_s = i == 0;
        if (th_decode_headerin(&info, &comment, &setup, &header) <= 0)
            return nullptr;
    }
    // The size is checked before the decoder allocates for it. An empty picture is refused because
    // `MoviePlayer` divides by its sides.
    if (std::max(info.frame_width, info.frame_height) > Bitmap::MaxSide || info.pic_width == 0 || info.pic_height == 0)
        return nullptr;

    auto decoder = std::make_unique<TheoraDecoder>();
    decoder->context = {th_decode_alloc(&info, setup), th_decode_free};
    decoder->frames.assign(std::move_iterator(packets.begin() + HeaderCount), std::move_iterator(packets.end()));
    decoder->framesPerSecond = static_cast<double>(info.fps_numerator) / info.fps_denominator;
    decoder->picture = {static_cast<int>(info.pic_x), static_cast<int>(info.pic_y), static_cast<int>(info.pic_width),
                        static_cast<int>(info.pic_height)};
    return decoder->context ? std::move(decoder) : nullptr;
}

int TheoraDecoder::FrameAt(double seconds) const
{
    // At 30 frames per second with 90 frames, 1.5 seconds gives 45, and 5 seconds gives 150,
    // clamped to 89.
    return static_cast<int>(std::clamp(seconds * framesPerSecond, 0.0, static_cast<double>(frames.size() - 1)));
}

bool TheoraDecoder::IsKeyFrame(int frame)
{
    ogg_packet packet = View(frames[frame]);
    return th_packet_iskeyframe(&packet) > 0;
}

// The reference is to the shared bitmap, which the next call for another frame overwrites.
const Bitmap& TheoraDecoder::Decode(int frame)
{
    if (frame == decoded)
        return bitmap;
    int first = frame;
    // Walks back to a frame that can be decoded from the current context. With frame 10 decoded
    // and key frames at 0 and 64, frame 12 feeds 11 and 12, frame 70 feeds 64 to 70, and frame 5
    // feeds 0 to 5.
    while (first > 0 && first != decoded + 1 && !IsKeyFrame(first))
        --first;
    for (int i = first; i <= frame; ++i)
    {
        const ogg_packet packet = View(frames[i]);
        th_decode_packetin(context.get(), &packet, nullptr);
    }
    decoded = frame;
    Convert();
    return bitmap;
}

void TheoraDecoder::Convert()
{
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(context.get(), planes);
    // Created once. The loop below writes three of each pixel's four bytes, so the fourth keeps
    // the value from this fill.
    if (bitmap.pixels.empty())
        bitmap = Bitmap(picture.width, picture.height, Color::Black());

    // Colour planes may have half the width or height of the luma plane. With a shift of 1, luma
    // column 101 reads colour column 50; at full size the shift is 0.
    const int shiftX = planes[1].width < planes[0].width;
    const int shiftY = planes[1].height < planes[0].height;
    const int left = picture.x, right = picture.x + picture.width;
    std::uint8_t* pixel = bitmap.pixels.data();
    for (int y = picture.y; y < picture.y + picture.height; ++y)
    {
        const unsigned char* lumas = planes[0].data + y * planes[0].stride;
        const unsigned char* blues = planes[1].data + (y >> shiftY) * planes[1].stride;
        const unsigned char* reds = planes[2].data + (y >> shiftY) * planes[2].stride;
        for (int x = left; x < right; ++x, pixel += 4)
        {
            // BT.601, in 8-bit fixed point.
            const int luma = 298 * (lumas[x] - 16) + 128;
            const int blue = blues[x >> shiftX] - 128;
            const int red = reds[x >> shiftX] - 128;
            pixel[0] = Channel(luma + 409 * red);
            pixel[1] = Channel(luma - 100 * blue - 208 * red);
            pixel[2] = Channel(luma + 516 * blue);
        }
    }
}

}
