// Pass 1: the source mixed with the blurred image by _Amount.
uniform sampler2D _MainTex;
uniform sampler2D _Blurred;
uniform float _Amount;
in vec2 v_uv;
out vec4 o_color;
void main() { o_color = mix(texture(_MainTex, v_uv), texture(_Blurred, v_uv), _Amount); }
