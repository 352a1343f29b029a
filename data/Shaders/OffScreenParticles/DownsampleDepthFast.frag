#version 300 es
// Shrinks a camera's depth to the size of the picture that it is drawn into. Each small pixel takes the depth
// of one pixel of the camera's: the one whose middle lies half a pixel up and to the right of its own middle,
// so that the composite knows where each depth was taken. With smooth edges, a pixel on the rim of a solid
// shows the solid and what lies behind it, but keeps only one of their depths: where the depth does not
// change evenly from the pixel before to the one after, the nearest of the three is kept, so that particles
// behind the solid do not show through its rim.
precision highp float;

uniform highp sampler2D _CameraDepthTexture;
uniform vec4 _PixelSize;  // 1 / the width and height of the camera's picture
uniform float _MSAA;      // 1 with smooth edges

in vec2 uv;
out vec4 color;

const float kUneven = 1e-4;

void main() {
  vec2 middle = uv + 0.5 * _PixelSize.xy;
  float depth = texture(_CameraDepthTexture, middle).r;
  if (_MSAA > 0.5) {
    float before = texture(_CameraDepthTexture, middle - _PixelSize.xy).r;
    float after = texture(_CameraDepthTexture, middle + _PixelSize.xy).r;
    if (abs(before + after - 2.0 * depth) > kUneven) depth = min(depth, min(before, after));
  }
  gl_FragDepth = depth;
  color = vec4(depth);
}
